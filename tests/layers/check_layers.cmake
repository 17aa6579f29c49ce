# Compiles probes with the include path of a folder library as its own files are compiled,
# and fails when a probe that should build does not, or one that should not build does.
file(MAKE_DIRECTORY ${WORK})
set(flags -std=c++20 -fsyntax-only -fPIC)
foreach(dir IN LISTS QT_INCLUDES)
    list(APPEND flags -I${dir})
endforeach()

function(probe library name expected)
    set(source ${WORK}/${name}.cpp)
    list(JOIN ARGN "\n" text)
    file(WRITE ${source} "${text}\n")
    set(paths)
    foreach(dir IN LISTS ${library})
        list(APPEND paths -I${dir})
    endforeach()
    execute_process(COMMAND ${COMPILER} ${flags} ${paths} ${source}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(expected STREQUAL "builds" AND NOT status EQUAL 0)
        message(FATAL_ERROR "${name} should build with the include path of ${library}:\n${out}")
    elseif(expected STREQUAL "fails" AND status EQUAL 0)
        message(FATAL_ERROR "${name} built with the include path of ${library}, "
                            "but includes a folder that library may not use")
    endif()
    message(STATUS "${name}: ${expected} as it should")
endfunction()

# The file machinery sees its own folder, not the records kept with it; the records use it.
probe(quorvel_files files_own builds "#include \"files/AtomicFileWriter.h\"")
probe(quorvel_files files_records fails "#include \"files/DataPath.h\""
      "#include \"settings/ViewConfig.h\"")
probe(quorvel_settings records_files builds "#include \"settings/GameHistory.h\""
      "#include \"files/DataFileLock.h\"")
# A core file: the board sees its own folder, not the program's identifiers or framework.
probe(quorvel_game_table core_own builds "#include \"game_table/GameTable.h\"")
probe(quorvel_game_table core_resources fails "#include \"game_table/GameTable.h\""
      "#include \"resources/ResourceIds.h\"")
probe(quorvel_game_table core_framework fails "#include \"document_windows/View.h\"")
# The computer player may use the board, and the board not the computer player.
probe(quorvel_computer_player player_board builds "#include \"game_table/GameTable.h\"")
probe(quorvel_game_table board_player fails "#include \"computer_player/ComputerPlayer.h\"")
# The search speaks of the board's cells, and the board knows nothing of the search.
probe(quorvel_master_player search_cell builds "#include \"master_player/MasterSearch.h\""
      "#include \"game_table/TableCell.h\"")
probe(quorvel_game_table board_search fails "#include \"master_player/MasterSearch.h\"")

if(GUI)
    # A window folder: the board view uses the document and the game, not the application.
    probe(quorvel_board_view view_own builds "#include \"board_view/CQuorvelView.h\""
          "#include \"document/CQuorvelDoc.h\"")
    probe(quorvel_board_view view_shell fails "#include \"board_view/CQuorvelView.h\""
          "#include \"shell/CMainFrame.h\"")
endif()

if(GUI)
    # The board's renderer uses the framework's colours, not the board view above it; the
    # framework does not use the renderer.
    probe(quorvel_board_paint paint_own builds "#include \"board_view/paint/DrawingContext.h\""
          "#include \"document_windows/ColorRef.h\"")
    probe(quorvel_board_paint paint_view fails "#include \"board_view/paint/DrawingContext.h\""
          "#include \"board_view/BoardGeometry.h\"")
    probe(quorvel_document_windows framework_paint fails "#include \"document_windows/ColorRef.h\""
          "#include \"board_view/paint/DrawingContext.h\"")
    probe(quorvel_board_view view_paint builds "#include \"board_view/BoardDrawing.h\""
          "#include \"board_view/paint/PixelRows.h\"")
endif()
