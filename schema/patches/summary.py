#!/usr/bin/env python3
"""Compares the mends the build applied with the checked-in summary.

usage: summary.py [--write] mends.txt BUILT.mends...

Each BUILT.mends is what mend.py applied to one binding ("namespace mend
count" lines). Without --write, fails listing every line that differs from
mends.txt: a mend that stopped applying (or now touches another number of
places) fails the tests even when its binding still compiles. With --write,
rewrites mends.txt from the build, for a change that means to move a count.
"""

import sys

HEADER = "# namespace mend places -- written by summary.py --write, compared by the schema-mends test\n"


def main(argv):
    write = argv[:1] == ["--write"]
    if write:
        argv = argv[1:]
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    summary, built = argv[0], argv[1:]
    applied = []
    for path in built:
        with open(path, encoding="utf-8") as f:
            applied += [line.rstrip("\n") for line in f if line.strip()]
    applied.sort(key=lambda line: line.split()[0])
    if write:
        with open(summary, "w", encoding="utf-8") as f:
            f.write(HEADER + "".join(line + "\n" for line in applied))
        return 0
    with open(summary, encoding="utf-8") as f:
        expected = [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
    if sorted(expected) == sorted(applied):
        return 0
    for line in sorted(set(expected) - set(applied)):
        print("checked in, not applied: " + line)
    for line in sorted(set(applied) - set(expected)):
        print("applied, not checked in: " + line)
    print("(after a deliberate change: schema/patches/summary.py --write %s <build>/**/*.mends)" % summary)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
