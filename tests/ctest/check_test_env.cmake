# Runs ctest in BUILD with QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY unset: the listing must
# succeed, and every test that has an environment must have each setting of ENV ('|' between
# them) in it.
set(clean ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY --unset=WAYLAND_DISPLAY)
execute_process(COMMAND ${clean} ${CTEST} -N WORKING_DIRECTORY ${BUILD}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ctest -N fails without a display:\n${out}${err}")
endif()
execute_process(COMMAND ${clean} ${CTEST} --show-only=json-v1 WORKING_DIRECTORY ${BUILD}
                RESULT_VARIABLE rc OUTPUT_VARIABLE json ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ctest --show-only fails without a display:\n${err}")
endif()
# How often `text` stands in the listing, taken literally.
function(count text out)
    string(LENGTH "${json}" whole)
    string(REPLACE "${text}" "" rest "${json}")
    string(LENGTH "${rest}" left)
    string(LENGTH "${text}" one)
    math(EXPR n "(${whole} - ${left}) / ${one}")
    set(${out} ${n} PARENT_SCOPE)
endfunction()

count("\"ENVIRONMENT\"" tests)
if(tests LESS 100)
    message(FATAL_ERROR "only ${tests} tests have an environment")
endif()
string(REPLACE "|" ";" settings "${ENV}")
foreach(setting IN LISTS settings)
    count("\"${setting}\"" n)
    if(NOT n EQUAL tests)
        message(FATAL_ERROR "${n} of ${tests} tests have ${setting} in their environment")
    endif()
endforeach()
message(STATUS "${tests} tests, each with the whole environment")
