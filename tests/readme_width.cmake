# The players' README.txt is read in Notepad, whose window shows a fixed width: every line keeps
# to the width of the rest, so none runs past the others.
file(READ ${README} content)
# A semicolon would split a line in a CMake list, and a list keeps whatever stands between
# square brackets whole: each of these stands for one character of another kind.
string(REPLACE ";" "," content "${content}")
string(REPLACE "[" "(" content "${content}")
string(REPLACE "]" ")" content "${content}")
string(REPLACE "\r" "" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
set(long "")
set(number 0)
foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(LENGTH "${line}" length)
    if(length GREATER ${WIDTH})
        list(APPEND long "line ${number} (${length} characters)")
    endif()
endforeach()
if(long)
    list(JOIN long ", " text)
    message(FATAL_ERROR "${README} runs past ${WIDTH} characters: ${text}")
endif()
