# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the command-line tool says about itself, and what its manual page and
its bash completion say about it, for the tests to hold against each other.

  - tool_interface(tool): the commands of `rv480dl --help`, each with the
    options and arguments of its own --help, and the exit statuses;
  - man_sections(path): a manual page's roff source, section by section, with
    the escapes that matter here turned into plain text;
  - complete(compdir, words, cwd): what bash-completion offers for a command
    line, with the completion file loaded the way bash-completion loads it.
"""

import gzip
import os
import re
import subprocess

# The only escapes the pages use for text that the checks look at.
ROFF_TEXT = [("\\-", "-"), ("\\(en", "-"), ("\\(mu", "x"), ("\\~", " "), ("\\(lq", '"'), ("\\(rq", '"')]


def run_tool(tool, *args, env=None):
    out = subprocess.run([tool] + list(args), capture_output=True, text=True, env=env)
    return out.returncode, out.stdout, out.stderr


def _section(text, title):
    """The entries of `title:` in a help text: the lines indented by two
    spaces up to the next line without indentation (a description that
    wraps continues on lines indented further, which are left out)."""
    lines = text.splitlines()
    try:
        start = lines.index(title + ":")
    except ValueError:
        return []
    body = []
    for line in lines[start + 1:]:
        if line and not line.startswith(" "):
            break
        if re.match(r"^  \S", line):
            body.append(line)
    return body


def tool_interface(tool, env=None):
    """{"commands": {name: {"options": [...], "values": {option: True},
    "arguments": [...]}}, "exit": {code: text}} from the tool's help."""
    code, main_help, err = run_tool(tool, "--help", env=env)
    if code != 0:
        raise RuntimeError("%s --help returned %d: %s" % (tool, code, err))
    commands = {}
    for line in _section(main_help, "Commands"):
        name = line.split()[0]
        commands[name] = None
    exit_codes = {}
    for line in _section(main_help, "Exit status"):
        for number, meaning in re.findall(r"(\d) (\S.*?)(?=\s{2,}\d |$)", line.strip()):
            exit_codes[int(number)] = meaning.strip()
    for name in commands:
        code, text, err = run_tool(tool, name, "--help", env=env)
        if code != 0:
            raise RuntimeError("%s %s --help returned %d: %s" % (tool, name, code, err))
        options, values = [], {}
        for line in _section(text, "Options"):
            forms = re.split(r"\s{2,}", line.strip())[0]
            for item in forms.split(", "):
                option = item.split(" ")[0]
                options.append(option)
                if " <" in item:
                    values[option] = True
        arguments = [re.split(r"\s{2,}", line.strip())[0] for line in _section(text, "Arguments")]
        commands[name] = {"options": options, "values": values, "arguments": arguments, "help": text}
    return {"commands": commands, "exit": exit_codes, "help": main_help}


def roff_text(text):
    for escape, plain in ROFF_TEXT:
        text = text.replace(escape, plain)
    return text


def man_sections(path):
    """{section title: [lines]} of a manual page (plain or gzipped)."""
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rt", encoding="utf-8") as f:
        source = f.read()
    sections, current = {}, None
    for line in source.splitlines():
        if line.startswith(".SH "):
            current = line[4:].strip().strip('"')
            sections[current] = []
        elif current is not None:
            sections[current].append(roff_text(line))
    return sections


def plain_line(line):
    """A roff text line as it reads: a font macro's arguments joined the way
    the macro sets them (.B and .I with spaces, the alternating ones such as
    .BR without), other requests dropped."""
    match = re.match(r"^\.(B|I|BI|IB|BR|RB|IR|RI)(\s+(.*))?$", line)
    if not match:
        return "" if line.startswith(".") else line
    words = [q if q else w for q, w in re.findall(r'"([^"]*)"|(\S+)', match.group(3) or "")]
    return (" " if match.group(1) in ("B", "I") else "").join(words)


def tagged_items(lines):
    """The tag of each tagged paragraph (the line after .TP), as it reads."""
    return [plain_line(lines[i + 1]).strip() for i, line in enumerate(lines)
            if line.strip() == ".TP" and i + 1 < len(lines)]


def readme_examples(readme):
    """The rv480dl command lines of the README's shell examples, comments off."""
    examples, in_block = [], False
    with open(readme, encoding="utf-8") as f:
        for line in f:
            if line.startswith("```"):
                in_block = line.strip() == "```sh"
                continue
            if in_block and line.startswith("rv480dl "):
                examples.append(line.split("#")[0].strip())
    return examples


COMPLETE_SCRIPT = r'''
. /usr/share/bash-completion/bash_completion || exit 90
__load_completion rv480dl || exit 91
registered=$(complete -p rv480dl) || exit 92
function=${registered#*-F }
function=${function%% *}
cd "$ORVA_CWD" || exit 93
eval "COMP_WORDS=($ORVA_WORDS)"
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMP_LINE="${COMP_WORDS[*]}"
COMP_POINT=${#COMP_LINE}
COMPREPLY=()
"$function" rv480dl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
printf '%s\n' "${COMPREPLY[@]}"
'''


def complete(datadir, words, cwd):
    """What bash-completion offers for the command line `words` (the last one
    is the word under the cursor, may be ""), with the completion file found
    in datadir/bash-completion/completions as bash-completion finds it
    through XDG_DATA_DIRS."""
    env = dict(os.environ, XDG_DATA_DIRS=datadir, BASH_COMPLETION_USER_DIR="/nonexistent",
               ORVA_CWD=cwd, ORVA_WORDS=" ".join("'%s'" % w.replace("'", "'\\''") for w in words))
    out = subprocess.run(["bash", "--norc", "--noprofile", "-c", COMPLETE_SCRIPT],
                         capture_output=True, text=True, env=env)
    if out.returncode != 0:
        raise RuntimeError("completion of %r failed (%d): %s" % (words, out.returncode, out.stderr))
    return sorted(line for line in out.stdout.splitlines() if line)
