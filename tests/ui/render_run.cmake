# Runs the program with --render, with no display in the environment: a
# picture is written and the status is 0; the same settings twice give the
# same bytes; each bad input gives one line on standard error naming it,
# status 2, and no file (an element file that cannot be read whole,
# FILE:LINE: reason, with --render-video too); a file that cannot be written (no folder, a
# symbolic link or a pipe in the way, a full disk) one line, status 1, and
# nothing left; the umask and a name's bytes are kept.
#
# cmake -D PROGRAM=... -D WORK=<empty folder to use> -P render_run.cmake
get_filename_component(PROGRAM ${PROGRAM} ABSOLUTE)
get_filename_component(WORK ${WORK} ABSOLUTE)
if(NOT EXISTS ${PROGRAM})
  message(FATAL_ERROR "no program at ${PROGRAM}")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

set(failures "")
# render(<name> <expected status> <stderr regex> <file> [options...])
# An empty regex stands for empty output. Standard output stays empty. The
# environment has no scale factor, and holds the VARIABLE=value settings
# render_environment lists.
function(render name status err_regex picture)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          --unset=QT_QPA_PLATFORM --unset=QT_SCALE_FACTOR ${render_environment}
                          ${PROGRAM} --render ${picture} ${ARGN}
                  WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE got_status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  set(problems "")
  if(NOT got_status STREQUAL status)
    string(APPEND problems "\n  exit status ${got_status}, expected ${status}")
  endif()
  if(NOT out STREQUAL "")
    string(APPEND problems "\n  stdout should be empty")
  endif()
  if(err_regex STREQUAL "")
    if(NOT err STREQUAL "")
      string(APPEND problems "\n  stderr should be empty")
    endif()
  elseif(NOT err MATCHES "${err_regex}")
    string(APPEND problems "\n  stderr does not match ${err_regex}")
  endif()
  if(problems)
    set(failures "${failures}\n${name}:${problems}\n  stderr: [${err}]" PARENT_SCOPE)
  endif()
endfunction()

# The folder holds exactly these files (no partial or temporary one).
function(expect_files name)
  file(GLOB present RELATIVE ${WORK} ${WORK}/* ${WORK}/.*)
  list(SORT present)
  set(expected ${ARGN})
  list(SORT expected)
  if(NOT "${present}" STREQUAL "${expected}")
    set(failures "${failures}\n${name}: files [${present}], expected [${expected}]" PARENT_SCOPE)
  endif()
endfunction()

# The first bytes of a file, in hex.
function(magic picture count out)
  file(READ ${WORK}/${picture} bytes LIMIT ${count} HEX)
  set(${out} ${bytes} PARENT_SCOPE)
endfunction()

set(everything --date 2030-12-31T23:59 --zoom 9 --rotation 200,35,140 --show distances,axes)
render(png 0 "" one.png ${everything})
render(png-again 0 "" two.png ${everything})
render(jpeg 0 "" three.JPG --date 1987-03-09T07:05 --hide names,date)
render(present-minute 0 "" four.png)
expect_files(written one.png two.png three.JPG four.png)
if(EXISTS ${WORK}/one.png AND EXISTS ${WORK}/two.png)
  file(SHA256 ${WORK}/one.png first)
  file(SHA256 ${WORK}/two.png second)
  if(NOT first STREQUAL second)
    string(APPEND failures "\nsame settings twice: the files differ")
  endif()
  magic(one.png 8 png_magic)
  if(NOT png_magic STREQUAL "89504e470d0a1a0a")
    string(APPEND failures "\none.png is not a PNG file (${png_magic})")
  endif()
endif()
if(EXISTS ${WORK}/three.JPG)
  magic(three.JPG 3 jpeg_magic)
  if(NOT jpeg_magic STREQUAL "ffd8ff")
    string(APPEND failures "\nthree.JPG is not a JPEG file (${jpeg_magic})")
  endif()
endif()
file(REMOVE ${WORK}/one.png ${WORK}/two.png ${WORK}/three.JPG ${WORK}/four.png)

# --scale 2 draws the picture of a screen scaled to 200 %, 1000 x 1000
# pixels; --scale 1 is the picture without it. Whatever scale the
# environment asks of Qt's windows, even one it cannot draw at, the pictures
# are those --scale says.
render(scale-2 0 "" twice.png ${everything} --scale 2)
render(scale-1 0 "" once.png ${everything} --scale 1)
render(no-scale 0 "" plain.png ${everything})
expect_files(scaled twice.png once.png plain.png)
# same(<first> <second>): the two files hold the same bytes.
function(same first second)
  if(EXISTS ${WORK}/${first} AND EXISTS ${WORK}/${second})
    file(SHA256 ${WORK}/${first} a)
    file(SHA256 ${WORK}/${second} b)
    if(NOT a STREQUAL b)
      set(failures "${failures}\n${first} and ${second} differ" PARENT_SCOPE)
    endif()
  else()
    set(failures "${failures}\n${first} or ${second} is missing" PARENT_SCOPE)
  endif()
endfunction()
same(once.png plain.png)
set(scaled_environments
    QT_SCALE_FACTOR=1.5 QT_SCALE_FACTOR=2 QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=-1 QT_SCALE_FACTOR=nan
    QT_SCREEN_SCALE_FACTORS=3 QT_SCREEN_SCALE_FACTORS=70 QT_SCREEN_SCALE_FACTORS=offscreen=2
    QT_FONT_DPI=192 QT_USE_PHYSICAL_DPI=1 QT_ENABLE_HIGHDPI_SCALING=0,QT_FONT_DPI=192
    QT_AUTO_SCREEN_SCALE_FACTOR=1,QT_FONT_DPI=150 QT_SCALE_FACTOR_ROUNDING_POLICY=Ceil,QT_FONT_DPI=100)
# Each setting: variables separated by commas.
foreach(setting IN LISTS scaled_environments)
  string(REPLACE "," ";" render_environment "${setting}")
  render("${setting}" 0 "" env-1.png ${everything})
  render("${setting} --scale 2" 0 "" env-2.png ${everything} --scale 2)
  set(failures_before "${failures}")
  same(env-1.png plain.png)
  same(env-2.png twice.png)
  if(NOT failures STREQUAL failures_before)
    string(APPEND failures " (${setting})")
  endif()
  file(REMOVE ${WORK}/env-1.png ${WORK}/env-2.png)
endforeach()
unset(render_environment)
# A PNG file's width and height, from its header: 0x3e8 is 1000, 0x1f4 500.
foreach(picture_size twice.png:000003e8000003e8 once.png:000001f4000001f4)
  string(REPLACE ":" ";" picture_size ${picture_size})
  list(GET picture_size 0 picture)
  list(GET picture_size 1 expected)
  if(EXISTS ${WORK}/${picture})
    file(READ ${WORK}/${picture} size OFFSET 16 LIMIT 8 HEX)
    if(NOT size STREQUAL expected)
      string(APPEND failures "\n${picture}: width and height ${size}, expected ${expected}")
    endif()
  endif()
endforeach()
file(REMOVE ${WORK}/twice.png ${WORK}/once.png ${WORK}/plain.png)

# --language names the planets in another language: English by default and
# with "en", and another picture in Polish, German and French.
set(planets_near --date 2024-04-08T18:00 --zoom 3)
render(language-default 0 "" names.png ${planets_near})
render(language-en 0 "" names-en.png ${planets_near} --language en)
foreach(code pl de fr)
  render(language-${code} 0 "" names-${code}.png ${planets_near} --language ${code})
endforeach()
same(names.png names-en.png)
foreach(code pl de fr)
  if(EXISTS ${WORK}/names.png AND EXISTS ${WORK}/names-${code}.png)
    file(SHA256 ${WORK}/names.png english)
    file(SHA256 ${WORK}/names-${code}.png translated)
    if(english STREQUAL translated)
      string(APPEND failures "\n--language ${code}: the same picture as in English")
    endif()
  endif()
endforeach()
file(REMOVE ${WORK}/names.png ${WORK}/names-en.png ${WORK}/names-pl.png ${WORK}/names-de.png
     ${WORK}/names-fr.png)

# One line naming the bad value, status 2, no file.
set(hint "; try 'orvalen --help'\n$")
render(bad-date 2 "^orvalen: [^\n]*'2011-11-17 00:00'[^\n]*${hint}" bad.png --date "2011-11-17 00:00")
render(month-13 2 "^orvalen: [^\n]*'2011-13-01T00:00'[^\n]*${hint}" bad.png --date 2011-13-01T00:00)
render(year-2301 2 "^orvalen: [^\n]*'2301-01-01T00:00'[^\n]*${hint}" bad.png --date 2301-01-01T00:00)
render(zoom-0 2 "^orvalen: [^\n]*'0'[^\n]*${hint}" bad.png --zoom 0)
render(zoom-151 2 "^orvalen: [^\n]*'151'[^\n]*${hint}" bad.png --zoom 151)
render(rotation 2 "^orvalen: [^\n]*'0,200,0'[^\n]*${hint}" bad.png --rotation 0,200,0)
render(planet 2 "^orvalen: [^\n]*'vulcan'[^\n]*${hint}" bad.png --planets earth,vulcan)
render(hide 2 "^orvalen: [^\n]*'stars'[^\n]*${hint}" bad.png --hide stars)
render(no-such-day 2 "^orvalen: [^\n]*'2023-02-31T00:00': 2023-02-31 is not a day of the calendar${hint}"
       bad.png --date 2023-02-31T00:00)
render(twice 2 "^orvalen: '--render' given more than once${hint}" a.png --render b.png)
render(option 2 "^orvalen: unknown option '--size'${hint}" bad.png --size 800)
render(type 2 "^orvalen: [^\n]*'bad.gif'[^\n]*${hint}" bad.gif)
render(scale-3 2 "^orvalen: bad scale '3' \\(1 or 2\\)${hint}" bad.png --scale 3)
render(language-es 2 "^orvalen: unknown language 'es' \\(en, pl, de or fr\\)${hint}" bad.png
       --language es)
render(date-newline 2 "^orvalen: bad date '2011-11-17T00:00\\\\n'[^\n]*${hint}" bad.png
       --date "2011-11-17T00:00\n")
# Element files that cannot be read whole (--bodies): each fault on a line
# of its own as FILE:LINE: reason (FILE: reason for the whole file), status
# 2, and no picture nor frames: a line that is no orbit, a missing file, a
# .gz file cut short (after 2718 of its 3000 lines, inflated whole).
set(ceres "00001    3.33  0.12 K2289 334.32717   73.53163   80.26644   10.58680  0.0786358  0.21418055   2.7666190    JPL 48                                     JPL SBDB   0000 (1) Ceres")
string(REPEAT "${ceres}\n" 3000 lines)
file(WRITE ${WORK}/good.txt "${lines}")
file(WRITE ${WORK}/bad-line.txt "${ceres}\nnot an orbit\n")
execute_process(COMMAND gzip -c -6 good.txt OUTPUT_FILE whole.gz WORKING_DIRECTORY ${WORK})
execute_process(COMMAND head -c 2000 whole.gz OUTPUT_FILE cut.gz WORKING_DIRECTORY ${WORK})
file(REMOVE ${WORK}/good.txt ${WORK}/whole.gz)
set(bad_line "^bad-line.txt:2: the line is too short: 12 columns, [^\n]*\n$")
set(missing "^missing.dat: cannot open: No such file or directory\n$")
set(cut "^cut.gz:[1-9][0-9]*: the .gz file ends early: it is truncated here\n$")
render(bodies-bad-line 2 "${bad_line}" bad.png --bodies bad-line.txt)
render(bodies-missing 2 "${missing}" bad.png --bodies missing.dat)
render(bodies-cut-gz 2 "${cut}" bad.png --bodies cut.gz)
foreach(case bad_line:bad-line.txt missing:missing.dat cut:cut.gz)
  string(REPLACE ":" ";" case ${case})
  list(GET case 0 regex)
  list(GET case 1 input)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          ${PROGRAM} --render-video frames --from 2025-01-01T00:00 --frames 2
                          --step day --quiet --bodies ${input}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 30)
  if(NOT status STREQUAL "2" OR NOT err MATCHES "${${regex}}")
    string(APPEND failures "\n--render-video --bodies ${input}: status ${status}, stderr [${err}]")
  endif()
endforeach()
expect_files(bodies bad-line.txt cut.gz)
file(REMOVE ${WORK}/bad-line.txt ${WORK}/cut.gz)

# A centre or a trail's body that --bodies does not hold.
file(WRITE ${WORK}/plain "0001P         1986 02 22.6950  0.598630  0.966503  112.1408   59.2191  162.1946  20220824   4.0  6.0  1P/Halley                                                98, 1083\n")
render(centre-encke 2 "^orvalen: unknown centre 'encke'[^\n]*${hint}" bad.png --bodies plain
       --centre encke)
render(centre-no-bodies 2 "^orvalen: unknown centre 'halley'[^\n]*${hint}" bad.png --centre halley)
render(trail-encke 2 "^orvalen: bad trails '50,encke'[^\n]*${hint}" bad.png --bodies plain
       --trails 50,encke)
render(centre-halley 0 "" halley.png --bodies plain --centre HALLEY --trails 50,1p
       --date 2023-12-09T00:00)
expect_files(centre-halley plain halley.png)
file(REMOVE ${WORK}/halley.png)
# A file that cannot be written: the reason, on one line, status 1.
render(folder 1 "^orvalen: cannot write 'missing/bad.png': no folder missing\n$" missing/bad.png
       --date 2011-11-17T00:00)
file(WRITE ${WORK}/plain "")
render(not-a-folder 1 "^orvalen: cannot write 'plain/bad.png': Not a directory\n$" plain/bad.png
       --date 2011-11-17T00:00)
expect_files(bad-inputs plain)

# Nothing is written through a symbolic link, nor into a pipe: refused,
# what the link points to kept.
file(WRITE ${WORK}/aim.png "kept")
file(CREATE_LINK aim.png ${WORK}/link.png SYMBOLIC)
file(CREATE_LINK nowhere.png ${WORK}/dangling.png SYMBOLIC)
execute_process(COMMAND mkfifo ${WORK}/pipe.png)
set(link_reason "it is a symbolic link \\(nothing is written through a link\\)")
render(link 1 "^orvalen: cannot write 'link.png': ${link_reason}\n$" link.png
       --date 2011-11-17T00:00)
render(dangling-link 1 "^orvalen: cannot write 'dangling.png': ${link_reason}\n$" dangling.png
       --date 2011-11-17T00:00)
render(pipe 1 "^orvalen: cannot write 'pipe.png': it is not a regular file\n$" pipe.png
       --date 2011-11-17T00:00)
file(READ ${WORK}/aim.png aim)
if(NOT aim STREQUAL "kept")
  string(APPEND failures "\nlink: the file it points to was written")
endif()
expect_files(links plain aim.png link.png dangling.png pipe.png)
file(REMOVE ${WORK}/plain ${WORK}/aim.png ${WORK}/link.png ${WORK}/dangling.png ${WORK}/pipe.png)

# The umask decides the permissions; a name that is no UTF-8 (Latin-1
# "café.png") is written as given, byte for byte.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        --unset=QT_QPA_PLATFORM LC_ALL=C.UTF-8 sh -c [[
  (umask 077; "$1" --render private.png --date 2011-11-17T00:00) || echo "private: status $?"
  stat -c %a private.png
  "$1" --render "$(printf 'caf\351.png')" --date 2011-11-17T00:00 || echo "latin-1: status $?"
  ls | grep -c "^$(printf 'caf\351')\.png$"
  rm -f private.png "$(printf 'caf\351.png')"
]] sh ${PROGRAM} WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT out STREQUAL "600\n1\n" OR NOT err STREQUAL "")
  string(APPEND failures "\numask and name bytes: [${out}] [${err}]")
endif()

# A disk that fills while the picture is written (a tmpfs of 64 KiB, for
# a picture of some 115 KB: only root may mount one, else this is left out).
execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
if(user STREQUAL "0")
  file(MAKE_DIRECTORY ${WORK}/small)
  execute_process(COMMAND mount -t tmpfs -o size=64k tmpfs ${WORK}/small RESULT_VARIABLE mounted
                  ERROR_QUIET)
  if(mounted EQUAL 0)
    render(full-disk 1 "^orvalen: cannot write 'small/full.png': No space left on device\n$"
           small/full.png --scale 2 --date 2024-01-01T00:00)
    file(GLOB left ${WORK}/small/* ${WORK}/small/.*)
    execute_process(COMMAND umount ${WORK}/small)
    if(left)
      string(APPEND failures "\nfull disk: left [${left}]")
    endif()
  else()
    message(STATUS "no tmpfs could be mounted: the full disk is not tried")
  endif()
  file(REMOVE_RECURSE ${WORK}/small)
else()
  message(STATUS "not root: the full disk is not tried")
endif()
expect_files(nothing-left)

file(REMOVE_RECURSE ${WORK})
if(failures)
  message(FATAL_ERROR "${PROGRAM}:${failures}")
endif()
