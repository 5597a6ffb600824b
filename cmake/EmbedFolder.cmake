# Compiles every file below a top-level folder into a target, as the Qt resources ":/<folder>/…".
function(embed_folder target folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
         ${PROJECT_SOURCE_DIR}/${folder}/*)
    set(entries "")
    foreach(file IN LISTS files)
        string(APPEND entries "<file alias=\"${file}\">${PROJECT_SOURCE_DIR}/${file}</file>\n")
    endforeach()
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${folder}.qrc)
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")
    target_sources(${target} PRIVATE ${qrc})
endfunction()
