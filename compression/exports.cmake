# The export table. On Windows the plain names take the ordinals 1 to 17 in this order, and each is exported again
# as _Name@Bytes. Callers may bind by ordinal: never reorder or renumber.
set(exports
    # name              bytes of arguments, ordinal of the alias
    CompressORQ         12 25
    Compress_LZNEP      12 20
    Compress_LZNEP_C    12 21
    Compress_LZSS       12 23
    Compress_LZSS_C     12 24
    ExpandORQ           16 26
    ExpandLZ            16 19
    Expand_LZNEP        12 18
    Nep_UnCompress_Lzss 12 22
    ReadFromFile         4 27
    ReadFile            16 28
    WriteToFile         12 29
    AllocateMemory       4 30
    CopyMemory          12 31
    SetMemory           12 32
    GetMemory            4 33
    FreeMemory           4 34)

# Makes `target` export the table and nothing else.
function(apply_export_table target)
    set(ordinal 0)
    while(exports)
        list(POP_FRONT exports name bytes aliasOrdinal)
        math(EXPR ordinal "${ordinal} + 1")
        set(symbol ${name})
        if(CMAKE_SIZEOF_VOID_P EQUAL 4)
            string(APPEND symbol "@${bytes}")
        endif()
        string(APPEND definitions "  ${name}=${symbol} @${ordinal}\n  _${name}@${bytes}=${symbol} @${aliasOrdinal}\n")
        string(APPEND globals " ${name};")
    endwhile()

    if(WIN32)
        set(file ${CMAKE_CURRENT_BINARY_DIR}/exports.def)
        file(GENERATE OUTPUT ${file} CONTENT "EXPORTS\n${definitions}")
        target_sources(${target} PRIVATE ${file})
    else()
        set(file ${CMAKE_CURRENT_BINARY_DIR}/exports.map)
        file(GENERATE OUTPUT ${file} CONTENT "{ global:${globals} local: *; };\n")
        target_link_options(${target} PRIVATE LINKER:--version-script=${file})
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${file})
    endif()
endfunction()
