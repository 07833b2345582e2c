#pragma once
// The classes of plain values, so that they can be named in class lists like any other class. `object()`
// is the root class: every value but null and no value is an instance of it, and every class extends it.
#include "platform/display/ClassInfo.h"

namespace tav::fw::classes {

const ClassInfo& object();    ///< "Object"
const ClassInfo& boolean();   ///< "Boolean"
const ClassInfo& number();    ///< "Number"
const ClassInfo& integer();   ///< "int": numbers that are whole and fit 32 bits
const ClassInfo& string();    ///< "String"
const ClassInfo& array();     ///< "Array": lists
const ClassInfo& function();  ///< "Function"
const ClassInfo& classType(); ///< "Class"

/// True when `a` is `b`, derives from it, or `b` is the root class.
bool extends(const ClassInfo& a, const ClassInfo& b);

} // namespace tav::fw::classes
