#!/usr/bin/env bash
# Refuses an #include of one of our headers from a file whose library (or test or
# benchmark program) does not link that header's library. Every library has all of src/
# on its include path, so an upward include of a header-only type would otherwise build.
# Refuses a file that no target compiles, too, whose includes would go unchecked.
# Which target owns a file and who links whom are read from the CMakeLists.txt files.
set -euo pipefail
cd "$(dirname "$0")/.."
roots=(src app tests bench)

# The targets: "owns <target> <file>" for each listed source and "links <target>
# <PUBLIC|PRIVATE> <library>" for each link. Enough of CMake to read our own files: the
# helper functions the tests define are expanded, conditions are ignored (both branches
# count), and ${PROJECT_SOURCE_DIR}, ${CMAKE_CURRENT_SOURCE_DIR} are put in source paths.
read_targets() {
  find "${roots[@]}" -name CMakeLists.txt | LC_ALL=C sort | xargs awk '
    function strip_comment(line,   i, c, quoted) {
      quoted = 0
      for (i = 1; i <= length(line); i++) {
        c = substr(line, i, 1)
        if (c == "\"") quoted = !quoted
        else if (c == "#" && !quoted) return substr(line, 1, i - 1)
      }
      return line
    }
    FNR == 1 { files[++nfiles] = FILENAME }
    { text[nfiles] = text[nfiles] " " strip_comment($0) }

    # Splits the text into commands: cname[i] and its blank-separated arguments cargs[i, k].
    function parse(src,   rest, inner, depth, i, c, n, k, words) {
      ncmd = 0
      rest = src
      while (match(rest, /[A-Za-z_][A-Za-z0-9_]*[ \t]*\(/)) {
        ncmd++
        cname[ncmd] = tolower(substr(rest, RSTART, RLENGTH - 1))
        sub(/[ \t]+$/, "", cname[ncmd])
        rest = substr(rest, RSTART + RLENGTH)
        depth = 1
        for (i = 1; i <= length(rest) && depth > 0; i++) {
          c = substr(rest, i, 1)
          if (c == "(") depth++
          else if (c == ")") depth--
        }
        inner = substr(rest, 1, i - 2)
        rest = substr(rest, i)
        gsub(/"/, "", inner)
        n = split(inner, words, /[ \t]+/)
        carg[ncmd] = 0
        for (k = 1; k <= n; k++) if (words[k] != "") cargs[ncmd, ++carg[ncmd]] = words[k]
      }
    }

    function path_of(dir, source) {
      gsub(/\$\{CMAKE_CURRENT_SOURCE_DIR\}/, dir, source)
      if (sub(/^\$\{PROJECT_SOURCE_DIR\}\//, "", source)) return source
      return dir "/" source
    }

    # Runs one command with its arguments in a[1..n], from the file in folder dir.
    function run(cmd, a, n, dir,   k, vis) {
      if (cmd == "add_library" || cmd == "add_executable" || cmd == "target_sources") {
        for (k = 2; k <= n; k++)
          if (a[k] ~ /\.(h|hpp|c|cc|cpp)$/) print "owns", a[1], path_of(dir, a[k])
      } else if (cmd == "target_link_libraries") {
        vis = "PUBLIC"
        for (k = 2; k <= n; k++) {
          if (a[k] == "PUBLIC" || a[k] == "INTERFACE") vis = "PUBLIC"
          else if (a[k] == "PRIVATE") vis = "PRIVATE"
          else print "links", a[1], vis, a[k]
        }
      } else if (cmd in fparams) {
        call(cmd, a, n, dir)
      }
    }

    # A helper function: its body with ${param} and ${ARGN} put in, run from the caller.
    function call(fn, a, n, dir,   i, j, k, m, p, np, pname, b, word) {
      np = split(fparams[fn], pname, " ")
      for (i = 1; i <= fsize[fn]; i++) {
        m = 0
        for (k = 1; k <= fnargs[fn, i]; k++) {
          word = fargs[fn, i, k]
          if (word == "${ARGN}") {
            for (j = np + 1; j <= n; j++) b[++m] = a[j]
            continue
          }
          for (p = 1; p <= np; p++) gsub("\\$\\{" pname[p] "\\}", a[p], word)
          b[++m] = word
        }
        run(fcmd[fn, i], b, m, dir)
      }
    }

    END {
      # Helper functions first, wherever they are defined.
      for (f = 1; f <= nfiles; f++) {
        parse(text[f])
        for (i = 1; i <= ncmd; i++) {
          if (cname[i] == "function") {
            fn = tolower(cargs[i, 1]); fparams[fn] = ""; fsize[fn] = 0
            for (k = 2; k <= carg[i]; k++) fparams[fn] = fparams[fn] " " cargs[i, k]
            for (i++; i <= ncmd && cname[i] != "endfunction"; i++) {
              s = ++fsize[fn]; fcmd[fn, s] = cname[i]; fnargs[fn, s] = carg[i]
              for (k = 1; k <= carg[i]; k++) fargs[fn, s, k] = cargs[i, k]
            }
          }
        }
      }
      for (f = 1; f <= nfiles; f++) {
        dir = files[f]; sub(/\/?CMakeLists\.txt$/, "", dir)
        parse(text[f])
        for (i = 1; i <= ncmd; i++) {
          if (cname[i] == "function") {
            while (i <= ncmd && cname[i] != "endfunction") i++
            continue
          }
          for (k = 1; k <= carg[i]; k++) a[k] = cargs[i, k]
          run(cname[i], a, carg[i], dir)
        }
      }
    }'
}

targets=$(read_targets)
sources=$(find "${roots[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) | LC_ALL=C sort)
includes=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*("[^"]+"|<[^>]+>)' $sources || true)

# Each include is looked up as the compiler does: a quoted one beside the including file
# first, then on the include paths (src/ and the tests' support folder). One that is not
# ours (a system or Qt header) is left to the compiler.
awk -v targets="$targets" -v sources="$sources" '
  function normal(path,   n, part, out, k, m, stack) {
    n = split(path, part, "/")
    m = 0
    for (k = 1; k <= n; k++) {
      if (part[k] == "" || part[k] == ".") continue
      if (part[k] == ".." && m > 0 && stack[m] != "..") { m--; continue }
      stack[++m] = part[k]
    }
    out = stack[1]
    for (k = 2; k <= m; k++) out = out "/" stack[k]
    return out
  }
  function resolve(from, name, quoted,   dir, tries, k, path) {
    dir = from; sub(/[^\/]*$/, "", dir)
    tries[1] = quoted ? dir name : ""; tries[2] = "src/" name; tries[3] = "tests/support/" name
    for (k = quoted ? 1 : 2; k <= 3; k++) {
      path = normal(tries[k])
      if (path in exists) return path
    }
    return ""
  }
  BEGIN {
    nsources = split(sources, list, "\n")
    for (k = 1; k <= nsources; k++) exists[list[k]] = 1
    n = split(targets, lines, "\n")
    for (k = 1; k <= n; k++) {
      split(lines[k], w, " ")
      if (w[1] == "owns") {
        had = (w[3] in owners) ? owners[w[3]] " " : ""
        owners[w[3]] = had w[2]
        reach[w[2], w[2]] = 1; target[w[2]] = 1
      } else {
        nlinks++; from[nlinks] = w[2]; vis[nlinks] = w[3]; to[nlinks] = w[4]
        reach[w[2], w[4]] = 1; target[w[2]] = 1
      }
    }
    # A target may use what it links and what those link publicly, all the way down.
    do {
      grown = 0
      for (t in target)
        for (k = 1; k <= nlinks; k++)
          if (vis[k] == "PUBLIC" && ((t, from[k]) in reach) && !((t, to[k]) in reach)) {
            reach[t, to[k]] = 1; grown = 1
          }
    } while (grown)
    # Every file of the program must be in a source list, or its includes go unchecked.
    for (k = 1; k <= nsources; k++)
      if (list[k] ~ /^(src|app)\// && !(list[k] in owners)) {
        print list[k] ": listed in no library or program, so its includes cannot be checked"
        bad = 1
      }
  }
  {
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    quoted = rest ~ /include[ \t]*"/
    name = rest; sub(/^[^"<]*["<]/, "", name); sub(/[">].*/, "", name)
    path = resolve(file, name, quoted)
    if (path == "") next
    ni++; ifile[ni] = file; iline[ni] = line; iname[ni] = name; ipath[ni] = path
  }
  # A header of a library belongs to that library wherever it is included. A header of
  # the tests or benchmarks (a shared fixture) is compiled only where it is included, so
  # its includes count for each program that includes it.
  function fixture(path) { return path ~ /^(tests|bench)\// && path ~ /\.h(pp)?$/ }
  function add_user(path, t) {
    if ((path, t) in uses) return 0
    uses[path, t] = 1
    had = (path in users) ? users[path] " " : ""
    users[path] = had t
    return 1
  }
  END {
    for (path in owners)
      if (!fixture(path)) { m = split(owners[path], w, " "); for (k = 1; k <= m; k++) add_user(path, w[k]) }
    do {
      grown = 0
      for (i = 1; i <= ni; i++)
        if (fixture(ipath[i]) && (ifile[i] in users)) {
          m = split(users[ifile[i]], w, " ")
          for (k = 1; k <= m; k++) grown += add_user(ipath[i], w[k])
        }
    } while (grown)
    # A test or benchmark source that no program lists is never compiled, so it would pass
    # unchecked and its tests would never run; so would a fixture that nothing compiled includes.
    for (k = 1; k <= nsources; k++)
      if (list[k] ~ /^(tests|bench)\// && !(list[k] in owners) && !(list[k] in users)) {
        if (fixture(list[k]))
          print list[k] ": included by no test or benchmark program, so it is never compiled"
        else
          print list[k] ": listed in no test or benchmark program, so it is never compiled"
        bad = 1
      }
    for (i = 1; i <= ni; i++) {
      if (!(ifile[i] in users) || !(ipath[i] in owners)) continue
      nu = split(users[ifile[i]], user, " ")
      no = split(owners[ipath[i]], lib, " ")
      for (u = 1; u <= nu; u++) {
        ok = 0
        for (o = 1; o <= no; o++) if ((user[u], lib[o]) in reach) ok = 1
        if (!ok) {
          printf "%s:%s: includes \"%s\" of %s, which %s does not link\n", ifile[i], iline[i],
            iname[i], owners[ipath[i]], user[u]
          bad = 1
        }
      }
    }
    exit bad
  }
' <<<"$includes" >&2 || { echo "check-layers: an include crosses the links of the libraries, or no target compiles a file (see above)" >&2; exit 1; }
