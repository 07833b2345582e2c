// Util: types, classes and the type dispatcher; events; copying clip state.
#include "framework/util/Util.h"

#include "framework/core/BuiltinClasses.h"
#include "platform/display/Clip.h"
#include "platform/io/DebugLog.h"

namespace tav::fw {

namespace {

// A new value of a built-in class, or no value when the class is not built in.
Value builtinInstance(const ClassInfo& cls) {
    if (&cls == &classes::boolean()) return false;
    if (&cls == &classes::number() || &cls == &classes::integer()) return 0;
    if (&cls == &classes::string()) return "";
    if (&cls == &classes::array()) return Value::list();
    if (&cls == &classes::object()) return Value::map();
    if (&cls == &classes::function()) return Function::make([] {});
    return Value();
}

const ClassInfo* builtinByName(std::string_view name) {
    for (const ClassInfo* c :
         {&classes::object(), &classes::boolean(), &classes::number(), &classes::integer(),
          &classes::string(), &classes::array(), &classes::function(), &classes::classType()})
        if (c->qualifiedName == name) return c;
    return nullptr;
}

Value instantiate(const ClassInfo& cls, std::string_view caller) {
    if (Value v = builtinInstance(cls); !v.isUndefined()) return v;
    if (cls.factory) {
        if (auto made = cls.factory()) {
            // A clip made in code runs its class's construction, as one placed by the library does.
            if (Clip* clip = made->asClip()) clip->runConstruction();
            return made;
        }
    }
    reportFailure(Severity::Warning, caller,
                  "the class " + inQuotes(cls.qualifiedName) + " cannot be made without arguments");
    return nullptr;
}

// Gives the invisible-enter-frame listener of each object its own fixed identity.
struct InvisibleEnterFrame {
    void stop(Event&) {}
};

ListenerKey invisibleEnterFrameKey(const DisplayObject& object) {
    return ListenerKey::of(&object, &InvisibleEnterFrame::stop);
}

template <class Copy> bool copyClipChildren(const Clip& source, Clip& destination, const Copy& copy) {
    if (&source.classInfo() != &destination.classInfo()) return false;
    // A snapshot: going to a frame may run scripts that change the trees.
    const auto children = source.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        Clip* from = children[i]->asClip();
        if (!from || static_cast<int>(i) >= destination.numChildren()) continue;
        Clip* to = destination.getChildAt(static_cast<int>(i))->asClip();
        if (!to) continue;
        copy(*from, *to);
        copyClipChildren(*from, *to, copy);
    }
    return true;
}

} // namespace

int Util::checkType(const Value& value, const Value& classes) {
    if (const ClassInfo* one = classes.classInfo()) return value.isInstanceOf(*one) ? 0 : -1;
    if (!classes.isList()) return -1;
    const List& list = *classes.listRef();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (const ClassInfo* c = list[i].classInfo(); c && value.isInstanceOf(*c)) return static_cast<int>(i);
    return -1;
}

void Util::applyFunc(const Value& value, const Value& classes, const Value& functions, const Value& extra) {
    int k = checkType(value, classes);
    const Function* fn = nullptr;
    if (k >= 0) {
        if (functions.isFunction() && k == 0)
            fn = &functions.function();
        else if (functions.isList() && static_cast<std::size_t>(k) < functions.listRef()->size()) {
            const Value& f = (*functions.listRef())[static_cast<std::size_t>(k)];
            if (f.isFunction()) fn = &f.function();
        }
    }
    if (fn) {
        Value e = extra;
        if (extra.isList() && extra.listRef()->size() > static_cast<std::size_t>(k))
            e = (*extra.listRef())[static_cast<std::size_t>(k)];
        List args{value};
        if (e.isList())
            args.insert(args.end(), e.listRef()->begin(), e.listRef()->end());
        else if (e.truthy())
            args.push_back(e);
        // Hold the function: the call may drop the list that held it.
        Function keep = *fn;
        keep(args);
        return;
    }
    if (value.isList()) {
        // A copy of the list's references: a function may change the list while it is walked.
        ListRef items = value.listRef();
        for (std::size_t i = 0; i < items->size(); ++i) {
            Value element = (*items)[i];
            applyFunc(element, classes, functions, extra);
        }
    }
}

const ClassInfo* Util::getClass(const Value& value) {
    return value.classOf();
}

Value Util::sameInstance(const Value& value) {
    const ClassInfo* cls = value.classOf();
    if (!cls) {
        reportFailure(Severity::Warning, "Util.sameInstance", value.toString() + " has no class");
        return nullptr;
    }
    return instantiate(*cls, "Util.sameInstance");
}

Value Util::creatObjectByClassName(std::string_view qualifiedName) {
    const ClassInfo* cls = builtinByName(qualifiedName);
    if (!cls) cls = ClassRegistry::global().find(qualifiedName);
    if (!cls) {
        reportFailure(Severity::Warning, "Util.creatObjectByClassName",
                      "no class named " + inQuotes(qualifiedName));
        return nullptr;
    }
    return instantiate(*cls, "Util.creatObjectByClassName");
}

bool Util::testClassExtendsClass(const ClassInfo* a, const ClassInfo* b) {
    if (b == &classes::object()) return true;
    return a && b && a->isSubclassOf(*b);
}

void Util::killEvent(Event& event) {
    event.stopImmediatePropagation();
}

void Util::addWeakEventListener(EventDispatcher& dispatcher, const std::string& type, Listener listener) {
    dispatcher.addEventListener(type, std::move(listener), false, 0, true);
}

void Util::stopInvisibleEnterFrame(DisplayObject& object) {
    Listener stopper(invisibleEnterFrameKey(object), [](Event& e) {
        const auto* target = e.targetAs<DisplayObject>();
        if (target && !target->stage()) e.stopImmediatePropagation();
    });
    object.addEventListener(Event::ENTER_FRAME, std::move(stopper), false, INVISIBLE_ENTER_FRAME_PRIORITY,
                            true);
}

void Util::resumeInvisibleEnterFrame(DisplayObject& object) {
    object.removeEventListener(Event::ENTER_FRAME, invisibleEnterFrameKey(object));
}

bool Util::clone(const Clip& source, Clip& destination) {
    return copyClipChildren(source, destination,
                            [](Clip& from, Clip& to) { to.gotoAndStop(from.currentFrame()); });
}

bool Util::copyVisibilities(const Clip& source, Clip& destination) {
    return copyClipChildren(source, destination, [](Clip& from, Clip& to) { to.setVisible(from.visible()); });
}

void Util::copyInfo(DisplayObject& destination, const DisplayObject& source) {
    destination.setPosition(source.x(), source.y());
    destination.setScaleX(source.scaleX());
    destination.setScaleY(source.scaleY());
    destination.setRotation(source.rotation());
}

} // namespace tav::fw
