#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# AVX code only in the AVX2 level's object, and there only in functions of
# its own: a function it shares with other objects (a weak copy of an
# inline function or a template, which the linker may keep in place of the
# others') must be baseline code, or a CPU without AVX2 could run it.
#   check_avx2_region.py OBJDUMP OBJECT...
import re
import subprocess
import sys


def objdump(*args):
    return subprocess.run([sys.argv[1], *args], capture_output=True, text=True, check=True).stdout


def functions(listing):
    """Each function's name and whether it holds a VEX instruction."""
    name, vex = None, {}
    for line in listing.splitlines():
        if m := re.match(r'^[0-9a-f]+ <(.+)>:$', line):
            name = m.group(1)
            vex.setdefault(name, False)
        elif name and re.match(r'^\s+[0-9a-f]+:\s+v[a-z]', line):
            vex[name] = True
    return vex


failed = False
for obj in sys.argv[2:]:
    vex = functions(objdump('-d', '--no-show-raw-insn', obj))
    if 'forms_avx2' not in obj:
        allowed = set()
    else:
        if not any(vex.values()):
            print(f'{obj}: no AVX code at all', file=sys.stderr)
            failed = True
        # objdump -t: address, flags (g global, w weak; F a function), section, size, name.
        table = objdump('-t', obj)
        shared = {m.group(1) for m in re.finditer(r'^\S+\s+[gw][^\n]*?F\s+\S+\s+\S+\s+(?:\.\S+\s+)?(\S+)$', table, re.M)}
        allowed = set(vex) - shared
    for name, uses in vex.items():
        if uses and name not in allowed:
            print(f'{obj}: {name} uses AVX outside a level of its own', file=sys.stderr)
            failed = True
sys.exit(1 if failed else 0)
