#!/usr/bin/python3
# The page's module by size: each section, raw and compressed as the page carries it (zopfli, as
# make_page.py does), and the largest functions by name, from the module built with its names
# (build/bench-web/bench/tonalyx_named, from bench/run.sh). A regression shows as a part that grew.
#   bench/module-size.py MODULE [FUNCTIONS]      (default 25)
import subprocess
import sys
import tempfile

SECTIONS = {1: "types", 2: "imports", 3: "functions", 4: "tables", 5: "memory", 6: "globals", 7: "exports",
            8: "start", 9: "elements", 10: "code", 11: "data", 12: "data count"}


def number(data, at):
    # An unsigned LEB128 number, and where the next field starts.
    value = shift = 0
    while True:
        byte = data[at]
        value, shift, at = value | (byte & 0x7F) << shift, shift + 7, at + 1
        if byte < 0x80:
            return value, at


def entries(data, at, count, read):
    # `count` entries from `at`, each read by `read(data, at)` into (value, next).
    for _ in range(count):
        value, at = read(data, at)
        yield value


def compressed(data):
    with tempfile.NamedTemporaryFile() as part:
        part.write(data)
        part.flush()
        return len(subprocess.run(["zopfli", "-c", part.name], capture_output=True, check=True).stdout)


def main():
    data, most = open(sys.argv[1], "rb").read(), int(sys.argv[2]) if len(sys.argv) > 2 else 25
    parts, at = {}, 8
    while at < len(data):
        size, start = number(data, at + 1)
        name_size, name_at = number(data, start) if data[at] == 0 else (0, 0)
        custom = data[at] == 0  # named, its body after the name
        parts[data[name_at:name_at + name_size].decode() if custom else data[at]] = \
            data[(name_at + name_size if custom else start):start + size]
        at = start + size
    print("| section | bytes | compressed |\n|---|---|---|")
    for kind, body in parts.items():
        if kind in SECTIONS:
            print(f"| {SECTIONS[kind]} | {len(body)} | {compressed(body)} |")

    def text(data, at):
        size, at = number(data, at)
        return data[at:at + size], at + size

    def imported(data, at):  # module and field names, kind, and what the kind carries
        at = text(data, text(data, at)[1])[1]
        kind, at = data[at], at + 1
        if kind in (1, 2):  # a table's element type, then limits with or without a maximum
            at += kind == 1
            flags, at = number(data, at)
            at = number(data, number(data, at)[1] if flags & 1 else at)[1]
        else:  # a function's type, or a global's type and mutability
            at = number(data, at)[1] if kind == 0 else at + 2
        return kind == 0, at

    count, at = number(parts.get(2, b"\0"), 0)
    functions_imported = sum(entries(parts.get(2, b"\0"), at, count, imported))
    names, body = {}, parts.get("name", b"")
    at = 0
    while at < len(body):
        sub, (size, start) = body[at], number(body, at + 1)
        if sub == 1:
            count, pos = number(body, start)
            for _ in range(count):
                index, pos = number(body, pos)
                name, pos = text(body, pos)
                names[index] = name.decode(errors="replace")
        at = start + size
    code, functions = parts.get(10, b"\0"), []
    count, at = number(code, 0)
    for index in range(count):
        size, start = number(code, at)
        functions.append((start + size - at, names.get(functions_imported + index, f"function {index}")))
        at = start + size
    print(f"\nThe {most} largest of its {count} functions, in bytes of code:")
    for size, name in sorted(functions, reverse=True)[:most]:
        print(f"{size:6}  {name[:100]}")


main()
