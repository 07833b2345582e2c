"""Builds every generator's library twice in one process and fails if the two results differ.

A generator that keeps state between builds (a shared library, a module-level random source) shows up here
as a second build that differs from the first, or as a name defined twice.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Library  # noqa: E402
import doll  # noqa: E402
import levelselect  # noqa: E402
import makeup  # noqa: E402
import photo  # noqa: E402
import promo  # noqa: E402
import shell  # noqa: E402
import showpage  # noqa: E402
import story  # noqa: E402
import title  # noqa: E402
import wardrobe  # noqa: E402

GENERATORS = [doll, story, title, levelselect, makeup, promo, photo, showpage, shell, wardrobe]


def build_text(generator):
    library = Library()
    generator.build(library)
    return library.text("")


def main():
    failed = []
    for generator in GENERATORS:
        first, second = build_text(generator), build_text(generator)
        if first != second or not first.strip():
            failed.append(generator.__name__)
    for name in failed:
        print(f"{name}: a second build in the same process differs from the first")
    print("ok" if not failed else f"{len(failed)} generator(s) differ")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
