#!/usr/bin/env python3
"""Every translation keeps its source's placeholders: the same %1, %2 ... and %n (%L1, %Ln as
they are written), none lost, none added. A plural form may leave %n out, as "one label" does in
many languages; no other placeholder may go.
    placeholders.py a.ts b.ts ..."""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def faults(path):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("obsolete", "vanished"):
                continue
            forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
            wanted = placeholders(source)
            for form in forms:
                if not form:
                    continue  # untranslated: translations_complete says so
                have = placeholders(form)
                plural = message.get("numerus") == "yes"
                if have != wanted and not (plural and have == [p for p in wanted if p != "%n"]):
                    found.append(f"{path}: {name}: \u201c{source}\u201d has {' '.join(wanted) or 'none'}, "
                                 f"\u201c{form}\u201d has {' '.join(have) or 'none'}")
    return found


def main():
    found = [fault for path in sys.argv[1:] for fault in faults(path)]
    for fault in found:
        print(fault)
    print(f"{len(sys.argv) - 1} catalogs, {len(found)} translations with other placeholders")
    return 1 if found or len(sys.argv) < 2 else 0


if __name__ == "__main__":
    sys.exit(main())
