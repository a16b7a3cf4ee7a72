#!/usr/bin/python3
"""The naming check behind scripts/check-naming (see CONTRIBUTING.md).

Three searches over the project's own sources, failing on any finding:
  1. clang-tidy-14's readability-identifier-naming, with the styles of the
     .clang-tidy files (the core's at the root, Qt's in ui/ and tests/ui/),
     over every project source file of compile_commands.json and the project
     headers they include, whether by their own path or through the build
     directory's include roots (cmake/IncludeRoots.cmake, links back to the
     source folders). The build directory's generated files (moc, qrc,
     autogen, configured headers, the constellation tables) are left out.
     Each source is parsed once, with that one check (a source built twice
     with other flags is parsed again only when that changes its
     preprocessed text). A project source that compile_commands.json does
     not list under one of SOURCE_DIRS, and a project header that no source
     includes, fail the check too: they would be left unchecked.
  2. Numbered designer names (a control type's name and a number): no
     identifier, object name or text in the sources may have that shape.
  3. GoogleTest suite and test names, which clang-tidy does not report (the
     macros make the class names): PascalCase, no underscores.

usage: naming_check.py [BUILD_DIR] [--jobs N] [--list FILE] [--no-cache]
                       [--shard K/N | --after-shards N]
  --shard K/N       search 1 alone, over the K-th of N parts of the sources
                    (CTest runs the N parts side by side), and keep which
                    headers they include in BUILD_DIR/naming-check/
  --after-shards N  the rest once the N parts have run: searches 2 and 3,
                    and the sources and headers left unchecked
"""
import argparse
import collections
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
# The folders holding the project's C++ sources.
SOURCE_DIRS = ["ephemeris", "view", "lang", "assets", "ui", "tools", "bench", "tests"]
SOURCE_SUFFIXES = (".cpp", ".h", ".h.in")
CLANG_TIDY = "clang-tidy-14"

# Numbered designer names: the name of a control type (a form, a label, a
# spin edit, a group box, ...) followed by a number, in any case, with or
# without an underscore before the number, as form designers name controls.
DESIGNER_NAME = re.compile(
    r"\b(T?Form|Label|Image|Button|PushButton|SpinEdit|SpinBox|CheckBox|ComboBox|ScrollBar"
    r"|RadioButton|Timer|Memo|Panel|GroupBox|Edit|LineEdit|MainMenu|Shape)_?[0-9]+\b",
    re.IGNORECASE)
TEST_MACRO = re.compile(
    r"\b(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P|INSTANTIATE_TEST_SUITE_P)\(\s*(\w+)\s*,\s*(\w+)")
PASCAL_CASE = re.compile(r"^[A-Z][A-Za-z0-9]*$")
# A disabled GoogleTest keeps its prefix (GoogleTest counts it in every run).
TEST_NAME = re.compile(r"^(DISABLED_)?[A-Z][A-Za-z0-9]*$")
DIAGNOSTIC = re.compile(r"^(?:(.+?):(\d+):(\d+): )?(warning|error): (.*) \[([\w.,-]+)\]$")


def ere_escape(text):
    """text as a literal in a POSIX extended regular expression (clang-tidy's)."""
    return re.sub(r"([.\[\]()*+?{}|^$\\])", r"\\\1", text)


def project_sources(build_dir):
    """(source, its compile_commands entries) of every project source, sorted
    by path, and the problems: sources of the tree outside SOURCE_DIRS (a new
    folder that the check would not see)."""
    database = build_dir / "compile_commands.json"
    if not database.is_file():
        sys.exit(f"naming check: {database} is missing; configure first "
                 "(cmake -S . -B build, or scripts/setup)")
    sources = collections.defaultdict(list)
    problems = set()
    for entry in json.loads(database.read_text()):
        path = pathlib.Path(entry["directory"], entry["file"]).resolve()
        # Generated sources (moc, qrc, autogen, the constellation tables)
        # live in the build directory.
        if build_dir in path.parents or ROOT not in path.parents:
            continue
        relative_path = path.relative_to(ROOT)
        if relative_path.parts[0] in SOURCE_DIRS:
            if entry not in sources[path]:
                sources[path].append(entry)
        elif not relative_path.parts[0].startswith("build"):  # another build directory
            problems.add(f"{relative_path}: not under any of {', '.join(SOURCE_DIRS)} "
                         "(add its folder to SOURCE_DIRS in scripts/naming_check.py)")
    return sorted(sources.items()), sorted(problems)


def shard_of(sources, shard, shards):
    """The shard-th (from 1) of shards parts of sources: every shards-th
    source in path order, so that each part gets its share of every folder
    (the window layer's sources, which include Qt, take longest)."""
    return sources[shard - 1::shards]


LINE_MARKER = re.compile(rb'^# [0-9]+ "([^"]+)"', re.MULTILINE)
LINE_MARKER_LINE = re.compile(rb'^# [0-9]+ "[^"]*"[^\n]*\n', re.MULTILINE)


def preprocess(entry, output_flags=("-E",)):
    """The source of entry preprocessed by its own compile command, or None."""
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    command = [arguments[0], *output_flags]
    skip = False
    for argument in arguments[1:]:
        if skip:
            skip = False
        elif argument in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif argument not in ("-c", "-MD", "-MMD"):
            command.append(argument)
    result = subprocess.run(command, cwd=entry["directory"], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, check=False)
    return result.stdout if result.returncode == 0 else None


def source_text(entry):
    """What clang-tidy's findings for entry depend on in the sources, or
    (None, None, empty set): the source preprocessed by its own compile
    command, and the raw text (comments and NOLINT included) of every
    project file it includes; the preprocessed text without its line
    markers (what the parser reads); and those project files, as paths in
    the source tree. Takes a twentieth of clang-tidy's time."""
    preprocessed = preprocess(entry)
    if preprocessed is None:
        return None, None, set()
    text = [preprocessed]
    included = set()
    for name in sorted(set(LINE_MARKER.findall(preprocessed))):
        path = pathlib.Path(entry["directory"], os.fsdecode(name))
        if ROOT in path.resolve().parents and path.is_file():
            text.append(name + b"\0" + path.read_bytes())
            included.add(path.resolve())
    return b"\0".join(text), LINE_MARKER_LINE.sub(b"", preprocessed), included


class Checker:
    """Runs clang-tidy on one source at a time, keeping each output in the
    build directory under a hash of everything it depends on: the source
    preprocessed, its command, the project files it includes, the
    .clang-tidy files and clang-tidy's version. An unchanged source is not
    parsed again."""

    def __init__(self, clang_tidy, build_dir, use_cache):
        self.clang_tidy = clang_tidy
        self.build_dir = build_dir
        # A project header by its own path, or through an include root of
        # the build directory: <build>/include-roots/<folder>/<folder>/...
        folders = "(" + "|".join(SOURCE_DIRS) + ")/"
        self.header_filter = ("^(" + ere_escape(str(ROOT)) + "/" + folders + "|"
                              + ere_escape(str(build_dir / "include-roots")) + "/[^/]+/" + folders + ")")
        self.cache = build_dir / "naming-check-cache" if use_cache else None
        self.work = build_dir / "naming-check"
        common = hashlib.sha256()
        version = subprocess.run([clang_tidy, "--version"], stdout=subprocess.PIPE, check=False)
        common.update(version.stdout)
        common.update(self.header_filter.encode())
        configs = [ROOT / ".clang-tidy"]
        for folder in SOURCE_DIRS:
            configs += (ROOT / folder).rglob(".clang-tidy")
        for config in sorted(configs):
            if config.is_file():
                common.update(str(config).encode() + b"\0" + config.read_bytes())
        self.common = common.digest()

    def key(self, entry, text):
        digest = hashlib.sha256(self.common)
        digest.update(json.dumps(entry, sort_keys=True).encode())
        digest.update(text)
        return digest.hexdigest()

    def tidy(self, source, entry):
        """clang-tidy on source as entry builds it, alone: a compile database
        of that one entry (clang-tidy runs every entry of a source that its
        database lists), the naming check only. (exit code, output)"""
        self.work.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=self.work, prefix="run-") as database:
            pathlib.Path(database, "compile_commands.json").write_text(json.dumps([entry]))
            result = subprocess.run(
                [self.clang_tidy, "-p", database, "--quiet", "--use-color=false",
                 "--checks=-*,readability-identifier-naming",
                 "--header-filter=" + self.header_filter, str(source)],
                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
        return result.returncode, result.stdout

    def run(self, source, entries):
        """(source, [(clang-tidy's exit code, its output)], the project files
        the source includes). A second entry of a source (a program built
        twice with other flags) is parsed only when its preprocessed text or
        its project files differ from an earlier entry's."""
        outputs = []
        included = set()
        seen = []
        for entry in entries:
            text, parsed, files = source_text(entry)
            included |= files
            if text is None:
                outputs.append(self.tidy(source, entry))  # says what fails
                continue
            if (parsed, files) in seen:
                continue
            seen.append((parsed, files))
            kept = self.cache / self.key(entry, text) if self.cache else None
            if kept and kept.is_file():
                kept.touch()  # recently used: kept longest
                code, _, output = kept.read_text().partition("\n")
                outputs.append((int(code), output))
                continue
            code, output = self.tidy(source, entry)
            if kept:
                self.cache.mkdir(exist_ok=True)
                partial = kept.with_name(f".{kept.name}.{os.getpid()}")
                partial.write_text(f"{code}\n{output}")
                os.replace(partial, kept)
            outputs.append((code, output))
        return source, outputs, included

    def forget_old(self, keep):
        """Keeps the keep outputs used last, so that going back to an earlier
        state of the sources (another branch) finds its outputs still there."""
        if self.cache and self.cache.is_dir():
            kept = sorted(self.cache.glob("[0-9a-f]*"), key=lambda path: path.stat().st_mtime)
            for path in kept[:max(len(kept) - keep, 0)]:
                path.unlink(missing_ok=True)


def relative(path):
    """path in the source tree, relative to it: a header reached through an
    include root (a link in the build directory) by its own path."""
    resolved = pathlib.Path(os.path.realpath(path))
    try:
        return str(resolved.relative_to(ROOT))
    except ValueError:
        return str(resolved)


def clang_tidy_findings(checker, sources, jobs):
    """(findings, problems, the project files the sources include)"""
    findings = set()
    problems = []
    reached = set()
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for source, outputs, included in pool.map(lambda item: checker.run(*item), sources):
            reached |= included
            for code, output in outputs:
                naming = 0
                errors = []
                for line in output.splitlines():
                    match = DIAGNOSTIC.match(line)
                    if not match:
                        continue
                    path, row, column, _, message, check = match.groups()
                    if "readability-identifier-naming" in check:
                        naming += 1
                        where = f"{relative(path)}:{row}:{column}" if path else relative(source)
                        findings.add((where, message))
                    elif check.startswith("clang-diagnostic-error"):
                        errors.append(f"{relative(source)}: {line}")
                if code != 0 and naming == 0 and not errors:
                    errors.append(f"{relative(source)}: {CLANG_TIDY} failed (exit {code}):\n{output}")
                problems += errors
    return findings, problems, reached


def included_files(sources, jobs):
    """The project files that sources include, by preprocessing them."""
    def files(item):
        included = set()
        for entry in item[1]:
            included |= source_text(entry)[2]
        return included
    reached = set()
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for included in pool.map(files, sources):
            reached |= included
    return reached


def unreached_headers(reached):
    """A header that no source includes is not parsed, so not checked."""
    return [f"{relative(path)}: no source of compile_commands.json includes it"
            for path in text_files() if path.suffix == ".h" and path not in reached]


def database_digest(build_dir):
    return hashlib.sha256((build_dir / "compile_commands.json").read_bytes()).hexdigest()


def shard_record(build_dir, shard, shards):
    return build_dir / "naming-check" / f"shard-{shard}-of-{shards}.json"


def write_shard_record(build_dir, shard, shards, sources, reached):
    """What the rest of the check needs from a part: the headers its sources
    include."""
    record = shard_record(build_dir, shard, shards)
    record.parent.mkdir(parents=True, exist_ok=True)
    partial = record.with_name(record.name + ".partial")
    partial.write_text(json.dumps({
        "database": database_digest(build_dir),
        "sources": [str(source) for source, _ in sources],
        "included": sorted(str(path) for path in reached)}))
    os.replace(partial, record)


def shard_records(build_dir, sources, shards, jobs):
    """The headers that sources include, from the records the shards parts
    left, or, for a part whose record is missing or older than a source or
    than compile_commands.json (run alone, or after an edit), by
    preprocessing that part's sources. (headers, number of parts redone)"""
    digest = database_digest(build_dir)
    newest = max([(build_dir / "compile_commands.json").stat().st_mtime]
                 + [path.stat().st_mtime for path in text_files()])
    reached = set()
    redo = []
    for shard in range(1, shards + 1):
        part = shard_of(sources, shard, shards)
        record = shard_record(build_dir, shard, shards)
        try:
            kept = json.loads(record.read_text())
            fresh = (record.stat().st_mtime >= newest and kept["database"] == digest
                     and kept["sources"] == [str(source) for source, _ in part])
        except (OSError, ValueError, KeyError):
            fresh = False
        if fresh:
            reached |= {pathlib.Path(path) for path in kept["included"]}
        else:
            redo += part
    if redo:
        reached |= included_files(redo, jobs)
    return reached, len(redo)


def text_files():
    for folder in SOURCE_DIRS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.is_file() and path.name.endswith(SOURCE_SUFFIXES):
                yield path


def designer_name_findings():
    findings = set()
    for path in text_files():
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            for match in DESIGNER_NAME.finditer(line):
                findings.add((f"{relative(path)}:{number}:{match.start() + 1}",
                              f"numbered designer name '{match.group(0)}'"))
    return findings


def test_name_findings():
    findings = set()
    for path in text_files():
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            for match in TEST_MACRO.finditer(line):
                macro, suite, name = match.groups()
                kinds = [("suite", suite, PASCAL_CASE), ("test", name, TEST_NAME)]
                if macro == "INSTANTIATE_TEST_SUITE_P":
                    kinds = [("instantiation prefix", suite, PASCAL_CASE),
                             ("suite", name, PASCAL_CASE)]
                for kind, value, shape in kinds:
                    if not shape.match(value):
                        findings.add((f"{relative(path)}:{number}:{match.start() + 1}",
                                      f"{macro} {kind} name '{value}' is not PascalCase"))
    return findings


def folder_of(where):
    """The folder of the file a finding is in, e.g. "tests/ui/"."""
    path = where.split(":", 1)[0]
    return path.rsplit("/", 1)[0] + "/" if "/" in path else "./"


def report(findings, out):
    by_folder = collections.defaultdict(list)
    for where, message in findings:
        by_folder[folder_of(where)].append((where, message))

    def position(item):
        path, _, rest = item[0].partition(":")
        return (path, [int(n) for n in rest.split(":") if n.isdigit()], item[1])

    for folder in sorted(by_folder):
        items = sorted(by_folder[folder], key=position)
        print(f"== {folder} ({len(items)})", file=out)
        for where, message in items:
            print(f"{where}: {message}", file=out)
    return by_folder


def shard_argument(text):
    shard, _, shards = text.partition("/")
    if not (shard.isdigit() and shards.isdigit() and 1 <= int(shard) <= int(shards)):
        raise argparse.ArgumentTypeError(f"{text!r} is not K/N with 1 <= K <= N")
    return int(shard), int(shards)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", nargs="?", default=str(ROOT / "build"))
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--list", metavar="FILE")
    parser.add_argument("--no-cache", action="store_true",
                        help="run clang-tidy on every source, ignoring the kept outputs")
    part = parser.add_mutually_exclusive_group()
    part.add_argument("--shard", type=shard_argument, metavar="K/N",
                      help="clang-tidy alone, over the K-th of N parts of the sources")
    part.add_argument("--after-shards", type=int, metavar="N",
                      help="everything but clang-tidy, once the N parts have run")
    args = parser.parse_args()
    start = time.monotonic()
    jobs = max(args.jobs, 1)

    clang_tidy = shutil.which(CLANG_TIDY)
    if not clang_tidy:
        sys.exit(f"naming check: {CLANG_TIDY} is missing (sudo apt-get install {CLANG_TIDY})")
    build_dir = pathlib.Path(args.build_dir).resolve()
    sources, problems = project_sources(build_dir)
    if not sources:
        sys.exit(f"naming check: no project sources in {build_dir}/compile_commands.json")
    checker = Checker(clang_tidy, build_dir, use_cache=not args.no_cache)
    tidy, designer, tests = set(), set(), set()
    name = "naming check"
    checked = sources
    if args.shard:
        shard, shards = args.shard
        name += f" (part {shard}/{shards})"
        checked = shard_of(sources, shard, shards)
        problems = []  # the rest of the check reports them once
        tidy, problems, reached = clang_tidy_findings(checker, checked, jobs)
        write_shard_record(build_dir, shard, shards, checked, reached)
    else:
        if args.after_shards:
            name += " (after its parts)"
            reached, redone = shard_records(build_dir, sources, max(args.after_shards, 1), jobs)
            if redone:
                print(f"naming check: preprocessed {redone} sources whose part left no "
                      "record, or an older one")
        else:
            tidy, tidy_problems, reached = clang_tidy_findings(checker, sources, jobs)
            problems += tidy_problems
        problems += unreached_headers(reached)
        checker.forget_old(keep=4 * sum(len(entries) for _, entries in sources))
        designer = designer_name_findings()
        tests = test_name_findings()
    findings = tidy | designer | tests

    by_folder = report(findings, sys.stdout)
    if args.list:
        with open(args.list, "w", encoding="utf-8") as out:
            print(f"# scripts/check-naming: {len(findings)} findings", file=out)
            for folder in sorted(by_folder):
                print(f"#   {folder:<22} {len(by_folder[folder])}", file=out)
            report(findings, out)
    for problem in problems:
        print(f"naming check: could not check {problem}")

    seconds = time.monotonic() - start
    summary = ", ".join(f"{folder} {len(items)}" for folder, items in sorted(by_folder.items()))
    print(f"{name}: {len(checked)} sources, {len(findings)} findings "
          f"({len(tidy)} clang-tidy, {len(designer)} designer names, {len(tests)} test names)"
          f"{': ' + summary if summary else ''}; {seconds:.0f} s")
    return 1 if findings or problems else 0


if __name__ == "__main__":
    sys.exit(main())
