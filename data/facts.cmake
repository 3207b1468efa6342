# SPDX-FileCopyrightText: The RV480DL utility authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The facts declared once, in the JSON files beside this one, read for the
# build: the switch's USB identity (switch.json), the interface languages
# (languages.json) and the screens' style (style.json). The C++ headers, the
# screens' Style.qml, deviceids.js and languages.js, the translation targets,
# the udev rule and the metadata are generated from the variables set here;
# the tests and scripts read the files themselves.

foreach(_fact switch languages style)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_LIST_DIR}/${_fact}.json)
endforeach()

# ---- switch.json -------------------------------------------------------------
# ORVA_VID, ORVA_PID: "0x" and four lower-case hexadecimal digits, which are
# ORVA_VID_HEX4 and ORVA_PID_HEX4; ORVA_PRODUCT; ORVA_INTERFACE (decimal) and
# ORVA_INTERFACE_HEX2 (two digits); ORVA_USAGE_PAGE as written.
file(READ ${CMAKE_CURRENT_LIST_DIR}/switch.json _orva_switch)
foreach(_which vid pid)
    string(JSON _value GET "${_orva_switch}" ${_which})
    if(NOT _value MATCHES "^0[xX]([0-9a-fA-F]?[0-9a-fA-F]?[0-9a-fA-F]?[0-9a-fA-F])$")
        message(FATAL_ERROR "data/switch.json: \"${_which}\" must be 0x and at most four hexadecimal digits")
    endif()
    string(TOLOWER "000${CMAKE_MATCH_1}" _hex)
    string(LENGTH "${_hex}" _len)
    math(EXPR _from "${_len} - 4")
    string(SUBSTRING "${_hex}" ${_from} 4 _hex)
    string(TOUPPER ${_which} _upper)
    set(ORVA_${_upper} "0x${_hex}")
    set(ORVA_${_upper}_HEX4 "${_hex}")
endforeach()
string(JSON ORVA_PRODUCT GET "${_orva_switch}" product)
string(JSON ORVA_INTERFACE GET "${_orva_switch}" interfaceNumber)
string(JSON ORVA_USAGE_PAGE GET "${_orva_switch}" usagePage)
if(ORVA_PRODUCT STREQUAL "" OR NOT ORVA_INTERFACE MATCHES "^[0-9]+$" OR NOT ORVA_USAGE_PAGE MATCHES "^0[xX][0-9a-fA-F]+$")
    message(FATAL_ERROR "data/switch.json must give product, interfaceNumber and usagePage")
endif()
math(EXPR ORVA_INTERFACE_HEX2 "${ORVA_INTERFACE}" OUTPUT_FORMAT HEXADECIMAL)
string(REGEX REPLACE "^0x" "" ORVA_INTERFACE_HEX2 "${ORVA_INTERFACE_HEX2}")
string(LENGTH "${ORVA_INTERFACE_HEX2}" _len)
if(_len LESS 2)
    set(ORVA_INTERFACE_HEX2 "0${ORVA_INTERFACE_HEX2}")
endif()
message(STATUS "Switch USB IDs: ${ORVA_VID}:${ORVA_PID}, product \"${ORVA_PRODUCT}\", interface ${ORVA_INTERFACE}, usage page ${ORVA_USAGE_PAGE}")

# ---- languages.json ----------------------------------------------------------
# In the language list's order: ORVA_LANGUAGES (catalogue stems),
# ORVA_LANGUAGE_CODES, ORVA_LANGUAGE_NAMES; ORVA_LANGUAGE_COUNT.
file(READ ${CMAKE_CURRENT_LIST_DIR}/languages.json _orva_languages)
string(JSON ORVA_LANGUAGE_COUNT LENGTH "${_orva_languages}" languages)
set(ORVA_LANGUAGES)
set(ORVA_LANGUAGE_CODES)
set(ORVA_LANGUAGE_NAMES)
math(EXPR _last "${ORVA_LANGUAGE_COUNT} - 1")
foreach(_i RANGE ${_last})
    foreach(_field catalogue code name)
        string(JSON _value GET "${_orva_languages}" languages ${_i} ${_field})
        if(_value STREQUAL "" OR _value MATCHES "[\";\\\\]")
            message(FATAL_ERROR "data/languages.json: language ${_i} needs a plain \"${_field}\"")
        endif()
        set(_${_field} "${_value}")
    endforeach()
    list(APPEND ORVA_LANGUAGES "${_catalogue}")
    list(APPEND ORVA_LANGUAGE_CODES "${_code}")
    list(APPEND ORVA_LANGUAGE_NAMES "${_name}")
endforeach()

# ---- style.json --------------------------------------------------------------
# ORVA_STYLE_<name> for every property, and ORVA_STYLE_QML_PROPERTIES: the
# properties as the QML singleton declares them, section by section.
file(READ ${CMAKE_CURRENT_LIST_DIR}/style.json _orva_style)
set(ORVA_STYLE_QML_PROPERTIES "")
string(JSON _sections LENGTH "${_orva_style}" sections)
math(EXPR _last_section "${_sections} - 1")
foreach(_s RANGE ${_last_section})
    string(JSON _title GET "${_orva_style}" sections ${_s} title)
    if(_s GREATER 0)
        string(APPEND ORVA_STYLE_QML_PROPERTIES "\n")
    endif()
    string(APPEND ORVA_STYLE_QML_PROPERTIES "    // ${_title}\n")
    string(JSON _count LENGTH "${_orva_style}" sections ${_s} properties)
    math(EXPR _last "${_count} - 1")
    foreach(_p RANGE ${_last})
        string(JSON _type GET "${_orva_style}" sections ${_s} properties ${_p} type)
        string(JSON _name GET "${_orva_style}" sections ${_s} properties ${_p} name)
        string(JSON _value GET "${_orva_style}" sections ${_s} properties ${_p} value)
        string(JSON _use ERROR_VARIABLE _no_use GET "${_orva_style}" sections ${_s} properties ${_p} use)
        if(NOT _name MATCHES "^[a-z][A-Za-z0-9]*$" OR _value MATCHES "[\"\\\\\n]")
            message(FATAL_ERROR "data/style.json: property \"${_name}\" cannot be declared")
        endif()
        if(_type STREQUAL "color" OR _type STREQUAL "string")
            set(_literal "\"${_value}\"")
        elseif(_type STREQUAL "int" AND _value MATCHES "^-?[0-9]+$")
            set(_literal "${_value}")
        else()
            message(FATAL_ERROR "data/style.json: property \"${_name}\" has the type \"${_type}\" with the value \"${_value}\"")
        endif()
        set(ORVA_STYLE_${_name} "${_value}")
        set(_line "    readonly property ${_type} ${_name}: ${_literal}")
        if(_no_use STREQUAL "NOTFOUND" AND NOT _use STREQUAL "")
            string(APPEND _line " // ${_use}")
        endif()
        string(APPEND ORVA_STYLE_QML_PROPERTIES "${_line}\n")
    endforeach()
endforeach()
