#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The manual page and the bash completion of rv480dl against the tool itself
and the README: every command, option, argument and exit status that the
tool's help names is in the manual page and offered by the completion, and
nothing else is; every README example of the tool is among the page's
examples.

  check_docs.py --tool BUILD/bin/rv480dl --man BUILD/data/man/rv480dl.1
                --completion SOURCE/data/completion/rv480dl --readme SOURCE/README.md
"""

import argparse
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import docs  # noqa: E402
import orvatest  # noqa: E402
from verdict import check, faults, verdict  # noqa: E402



def extension(argument):
    """The file kind an argument names: "FILE.dl" -> "dl", "PNG" -> "png"."""
    return argument.rsplit(".", 1)[-1].lower()


def synopsis_entries(lines):
    """The SYNOPSIS as one text per line of the rendered synopsis."""
    entries, current = [], []
    for line in lines:
        if line.strip() == ".br":
            entries.append(" ".join(current))
            current = []
        else:
            current.append(docs.plain_line(line))
    entries.append(" ".join(current))
    return [re.sub(r"\s+", " ", e).strip() for e in entries]


def check_man(tool, page, readme):
    sections = docs.man_sections(page)
    for title in ("NAME", "SYNOPSIS", "DESCRIPTION", "COMMANDS", "OPTIONS", "EXIT STATUS", "EXAMPLES", "SEE ALSO"):
        check(title in sections, "%s has no section %s" % (page, title))
    if faults:
        return
    commands = tool["commands"]

    listed = {tag.split()[0]: tag for tag in docs.tagged_items(sections["COMMANDS"])}
    check(set(listed) == set(commands) | {"help"},
          "COMMANDS lists %s, the tool has %s (and help)" % (sorted(listed), sorted(commands)))
    for name, command in commands.items():
        if name in listed:
            check(listed[name].split()[1:] == command["arguments"],
                  "COMMANDS: %r, the tool's arguments are %s" % (listed[name], command["arguments"]))

    documented = set()
    for tag in docs.tagged_items(sections["OPTIONS"]):
        documented |= {item.split(" ")[0] for item in tag.split(", ")}
    offered = {option for command in commands.values() for option in command["options"]}
    check(documented == offered, "OPTIONS documents %s, the tool has %s" % (sorted(documented), sorted(offered)))

    entries = synopsis_entries(sections["SYNOPSIS"])
    for name, command in commands.items():
        lines = [e for e in entries if e.startswith("rv480dl %s " % name) or e == "rv480dl %s" % name]
        check(len(lines) == 1, "SYNOPSIS has %d lines for %s" % (len(lines), name))
        if len(lines) == 1:
            words = lines[0].replace("[", " ").replace("]", " ").split()
            wanted = [o for o in command["options"] if o not in ("-h", "--help")] + command["arguments"]
            for word in wanted:
                check(word in words, "SYNOPSIS of %s lacks %s: %r" % (name, word, lines[0]))

    statuses = {int(tag.split()[0]) for tag in docs.tagged_items(sections["EXIT STATUS"])}
    check(statuses == set(tool["exit"]), "EXIT STATUS lists %s, the tool %s" % (sorted(statuses), sorted(tool["exit"])))

    examples = docs.tagged_items(sections["EXAMPLES"])
    wanted = docs.readme_examples(readme)
    check(wanted, "no rv480dl examples found in %s" % readme)
    for example in wanted:
        check(example in examples, "the README's example %r is not among the page's EXAMPLES" % example)


def check_completion(tool, completion):
    commands = tool["commands"]
    with tempfile.TemporaryDirectory(prefix="orva-completion-") as work:
        datadir = os.path.join(work, "share")
        os.makedirs(os.path.join(datadir, "bash-completion", "completions"))
        shutil.copy(completion, os.path.join(datadir, "bash-completion", "completions", "rv480dl"))
        cwd = os.path.join(work, "files")
        os.makedirs(os.path.join(cwd, "folder"))
        files = {"dl": ["desk.dl", "LOUD.DL", "-dash.dl"], "json": ["layout.json"], "png": ["desk.png"],
                 None: ["notes.txt"]}
        for names in files.values():
            for name in names:
                open(os.path.join(cwd, name), "w").close()

        def offered(*words):
            return docs.complete(datadir, list(words), cwd)

        cases = [
            (("",), sorted(set(commands) | {"help"})),
            (("-",), ["--help", "-h"]),
        ]
        for name, command in commands.items():
            kinds = [extension(a) for a in command["arguments"]]
            stdin = ["-"] if any("standard input" in line and a in line
                                 for a in command["arguments"] for line in command["help"].splitlines()) else []
            first = kinds[0] if kinds else None
            # Options, and "--" that ends them; none a second time.
            cases.append(((name, "-"), sorted(set(command["options"]) | {"--"} | set(stdin if first else []))))
            cases.append(((name, "--json", "--"), sorted(set(o for o in command["options"] if o.startswith("--")
                                                              and o != "--json") | {"--"})))
            # Each argument: the files of its kind and folders; nothing beyond the last.
            given = []
            for position, kind in enumerate(kinds):
                expected = sorted(files[kind] + ["folder"] + (stdin if position == 0 else []))
                cases.append(((name,) + tuple(given) + ("",), expected))
                given.append("x." + kind)
            cases.append(((name,) + tuple(given) + ("",), []))
            # An option's value is no argument; what is offered for it is one.
            for option in command["values"]:
                got = offered("rv480dl", name, option, "")
                check(got and all(value.isdigit() for value in got),
                      "completing a value of %s %s offers %s" % (name, option, got))
                check(offered("rv480dl", name, option, "128", "") == sorted(files[kinds[0]] + ["folder"]),
                      "after %s %s 128 the completion does not offer the first argument" % (name, option))
                check(option not in offered("rv480dl", name, option + "=128", "-"),
                      "%s=128 is offered %s again" % (option, option))
            # After "--" a word with a dash is a file name.
            if kinds:
                cases.append(((name, "--", "-"), sorted(n for n in files[kinds[0]] if n.startswith("-"))))
        for words, expected in cases:
            got = offered("rv480dl", *words)
            check(got == expected, "completing %r offers %s, expected %s" % (" ".join(("rv480dl",) + words), got,
                                                                             expected))
        print("%d completion cases" % len(cases))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--man", required=True)
    parser.add_argument("--completion", required=True)
    parser.add_argument("--readme", required=True)
    args = parser.parse_args()
    if not os.path.exists("/usr/share/bash-completion/bash_completion"):
        orvatest.missing_package("bash_completion")

    tool = docs.tool_interface(args.tool)
    print("the tool's commands:", ", ".join("%s %s" % (n, c["options"] + c["arguments"])
                                             for n, c in tool["commands"].items()))
    print("exit statuses:", sorted(tool["exit"]))
    check(len(tool["commands"]) >= 5 and len(tool["exit"]) == 8, "the tool's help was not understood")
    check_man(tool, args.man, args.readme)
    check_completion(tool, args.completion)
    return verdict("manual page and completion match the tool")


if __name__ == "__main__":
    sys.exit(main())
