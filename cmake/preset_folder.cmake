# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# The build folder of a configure preset, read from CMakePresets.json, which
# alone says where each preset builds. Included, it defines
# ostavrin_preset_folder(OUT PRESET); run as a script
# (cmake -DPRESET=NAME -P preset_folder.cmake) it prints the folder.

function(ostavrin_preset_folder out preset)
    get_filename_component(source "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.." ABSOLUTE)
    file(READ "${source}/CMakePresets.json" presets)
    string(JSON count LENGTH "${presets}" configurePresets)
    math(EXPR last "${count} - 1")
    # The preset's own binaryDir, or else the one it inherits.
    set(name "${preset}")
    set(folder "")
    while(folder STREQUAL "" AND NOT name STREQUAL "")
        set(found "")
        foreach(index RANGE ${last})
            string(JSON candidate GET "${presets}" configurePresets ${index} name)
            if(candidate STREQUAL name)
                set(found ${index})
                break()
            endif()
        endforeach()
        if(found STREQUAL "")
            message(FATAL_ERROR "CMakePresets.json has no configure preset '${name}'")
        endif()
        string(JSON folder ERROR_VARIABLE none GET "${presets}" configurePresets ${found} binaryDir)
        if(none)
            set(folder "")
        endif()
        string(JSON name ERROR_VARIABLE none GET "${presets}" configurePresets ${found} inherits)
        if(none)
            set(name "")
        endif()
    endwhile()
    if(folder STREQUAL "")
        message(FATAL_ERROR "the configure preset '${preset}' names no binaryDir")
    endif()
    string(REPLACE "\${sourceDir}" "${source}" folder "${folder}")
    string(REPLACE "\${presetName}" "${preset}" folder "${folder}")
    set(${out} "${folder}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    ostavrin_preset_folder(folder "${PRESET}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${folder}")
endif()
