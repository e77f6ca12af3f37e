# Turns a readable document source (UTF-8, LF) into the file the viewers read:
# exact CP932 (or, with ENCODING=UTF-8, a translation's UTF-8) with CR LF, at most 31000 bytes.
#   cmake -DINPUT=<src> -DOUTPUT=<dst> [-DENCODING=CP932|UTF-8] -P EncodeDocument.cmake

cmake_minimum_required(VERSION 3.16)

set(limit 31000)

if(NOT INPUT OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DINPUT=<src> -DOUTPUT=<dst> -P EncodeDocument.cmake")
endif()
if(NOT EXISTS "${INPUT}")
  message(FATAL_ERROR "${INPUT}: no such document source")
endif()

if(NOT ENCODING)
  set(ENCODING CP932)
endif()
if(NOT ENCODING MATCHES "^(CP932|UTF-8)$")
  message(FATAL_ERROR "ENCODING=${ENCODING}: CP932 or UTF-8")
endif()

find_program(ICONV_EXECUTABLE iconv)
if(NOT ICONV_EXECUTABLE)
  message(FATAL_ERROR "iconv not found; it is needed to write ${OUTPUT} in CP932")
endif()

file(READ "${INPUT}" text)
# An editor may have saved CR LF; that still is one line end. A lone CR is not.
string(REPLACE "\r\n" "\n" text "${text}")
if(text MATCHES "\r")
  message(FATAL_ERROR "${INPUT}: contains a lone CR; keep document sources with LF line ends")
endif()
# A last line without its line end gets one, as the viewers add it anyway.
if(NOT text STREQUAL "" AND NOT text MATCHES "\n$")
  string(APPEND text "\n")
endif()
string(REPLACE "\n" "\r\n" text "${text}")

get_filename_component(outdir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${outdir}")
set(crlf "${OUTPUT}.utf8-crlf")
set(part "${OUTPUT}.part")
set(back "${OUTPUT}.roundtrip")
file(WRITE "${crlf}" "${text}")

if(ENCODING STREQUAL "UTF-8")
  # The source as it is, checked to be UTF-8 by the round trip through iconv.
  execute_process(
    COMMAND "${ICONV_EXECUTABLE}" -f UTF-8 -t UTF-8 "${crlf}"
    OUTPUT_FILE "${part}"
    ERROR_VARIABLE err
    RESULT_VARIABLE rc)
  file(REMOVE "${crlf}")
  if(NOT rc EQUAL 0)
    file(REMOVE "${part}")
    string(STRIP "${err}" err)
    message(FATAL_ERROR "${INPUT}: is not UTF-8: ${err}")
  endif()
  file(SIZE "${part}" size)
  if(size GREATER limit)
    file(REMOVE "${part}")
    message(FATAL_ERROR "${INPUT}: ${size} bytes in UTF-8, more than the ${limit} bytes the viewers accept")
  endif()
  file(RENAME "${part}" "${OUTPUT}")
  return()
endif()

execute_process(
  COMMAND "${ICONV_EXECUTABLE}" -f UTF-8 -t CP932 "${crlf}"
  OUTPUT_FILE "${part}"
  ERROR_VARIABLE err
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE "${crlf}" "${part}")
  string(STRIP "${err}" err)
  message(FATAL_ERROR "${INPUT}: cannot be converted to CP932 (Shift-JIS): ${err}")
endif()

# glibc maps some look-alikes (U+301C, U+2212 ...) onto CP932 codes of other
# characters without an error; only a byte-exact round trip proves the file.
execute_process(
  COMMAND "${ICONV_EXECUTABLE}" -f CP932 -t UTF-8 "${part}"
  OUTPUT_FILE "${back}"
  RESULT_VARIABLE rc)
file(SHA256 "${crlf}" want)
if(rc EQUAL 0)
  file(SHA256 "${back}" got)
else()
  set(got "")
endif()
file(REMOVE "${crlf}" "${back}")
if(NOT got STREQUAL want)
  file(REMOVE "${part}")
  message(FATAL_ERROR "${INPUT}: has characters without an exact CP932 form "
                      "(use ～ U+FF5E for 〜, － U+FF0D for −, ― U+2015 for —); "
                      "check with: iconv -f UTF-8 -t CP932 ${INPUT} | iconv -f CP932 -t UTF-8 | diff ${INPUT} -")
endif()

file(SIZE "${part}" size)
if(size GREATER limit)
  file(REMOVE "${part}")
  message(FATAL_ERROR "${INPUT}: ${size} bytes in CP932, more than the ${limit} bytes the viewers accept")
endif()

file(RENAME "${part}" "${OUTPUT}")
