# Runs PROGRAM as a user would: the checks of CASE, in the new folder FOLDER.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})

# expect(STATUS PATTERN ARGUMENT...): a success prints PATTERN and no error; a failure prints it as one line of error.
# The program runs through the command in `runner`, if there is one.
function(expect status pattern)
    execute_process(COMMAND ${runner} ${PROGRAM} ${ARGN} WORKING_DIRECTORY ${FOLDER} TIMEOUT 60
        RESULT_VARIABLE actual OUTPUT_VARIABLE text ERROR_VARIABLE silent)
    if(NOT status EQUAL 0)
        set(output "${text}")
        set(text "${silent}")
        set(silent "${output}")
        set(pattern "^mesh2facets: ${pattern}[^\n]*\n$")
    endif()
    if(NOT actual STREQUAL status OR NOT text MATCHES "${pattern}" OR NOT silent STREQUAL "")
        message(FATAL_ERROR "[${ARGN}] should give ${status} and ${pattern}\nbut gave ${actual} and ${text}${silent}")
    endif()
    set(text "${text}" PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "sample")
    expect(0 "1 region, 21 faces, 28 edges, 4 vertices.*1 facet body")
    expect(0 "edited .*5 vertices.*undone +4 vertices.*redone +5 vertices.*highlighted +3 faces.*faces.extend")
    expect(0 "1 region, 7 faces" --angle 100)
    expect(0 "21 faces, 780 edges" --vertex-angle 1)
    expect(0 "hub coating +on 1 face of 64 facets.*pressure +on 1 face of 16 facets.*bolted down +on 1 face of 896")

elseif(CASE STREQUAL "roundtrip")
    # The file holds the skin of the solid, and that has the same faces.
    expect(0 [["dimension": 3, ]] --json --out skin.msh)
    expect(0 [["dimension": 2, .*"regions": 1, "faces": 21, "edges": 28, "vertices": 4, "bodies": 1]] skin.msh --json)
    string(JSON seconds GET "${text}" seconds identify)
    expect(0 "21 faces.*group 21 +on 1 face" skin.msh --angle 100)

    file(WRITE ${FOLDER}/corner.msh "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n"
        "$Nodes\n5\n1 0 0 0\n2 2 0 0\n3 2 2 0\n4 1 0 0\n5 2 1 0\n$EndNodes\n"
        "$Elements\n2\n1 8 0 1 2 4\n2 8 0 2 3 5\n$EndElements\n")
    expect(0 "2 edges, 3 vertices" corner.msh --out cornertopology.msh)
    file(READ ${FOLDER}/cornertopology.msh written)
    if(NOT written MATCHES "\n3 15 2 3 3 3\n4 8 2 1 1 (1 2|2 1) 4\n5 8 2 2 2 (2 3|3 2) 5\n")
        message(FATAL_ERROR "Each vertex and edge should be an entity of its own:\n${written}")
    endif()

elseif(CASE STREQUAL "help")
    # The usage, then each argument with its default.
    set(lines "Usage: mesh2facets \\[MESH.msh\\] " "  MESH.msh " "  -h,--help " "  --angle DEG=40 "
        "  --vertex-angle DEG=40 " "  --out FILE.msh " "  --json ")
    list(JOIN lines ".*\n" pattern)
    foreach(asked --help -h)
        expect(0 "\n${pattern}" ${asked})
    endforeach()
    expect(0 "Usage:" --angle 30 --help --out never.msh)
    if(EXISTS ${FOLDER}/never.msh)
        message(FATAL_ERROR "A call for help has done more")
    endif()

elseif(CASE STREQUAL "badinput")
    expect(2 "The following argument was not expected: --angel; usage: mesh2facets \\[MESH.msh\\]" --angel 30)
    expect(2 "--angle: 1 required DEG missing" --angle)
    expect(2 "--vertex-angle needs degrees from 0 to 180, not \"nan\"" --vertex-angle nan)
    expect(2 "--angle needs degrees from 0 to 180, not \"--json\"" --angle --json)
    expect(2 "The following argument was not expected: b.msh" a.msh b.msh)
    expect(2 "missing.msh: can't be read" missing.msh)
    expect(2 "missing/out.msh: can't be written" --out missing/out.msh)

    file(WRITE ${FOLDER}/short.msh "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n2\n1 0 0 0\n")
    expect(2 "short.msh:6: the file ends" short.msh --out never.msh)
    if(EXISTS ${FOLDER}/never.msh)
        message(FATAL_ERROR "A run that failed has written its file")
    endif()

elseif(CASE STREQUAL "endless")
    # Neither is a mesh, and neither ends. Random bytes may begin with blank lines, which a reader passes over.
    expect(2 "/dev/zero:1: the line is longer than 1048576 characters" /dev/zero)
    expect(2 "/dev/urandom:[0-9]+: expected \\$MeshFormat" /dev/urandom)

elseif(CASE STREQUAL "outfile")
    file(COPY_FILE ${CMAKE_CURRENT_LIST_DIR}/house.msh ${FOLDER}/house.msh)
    file(CREATE_LINK house.msh ${FOLDER}/linked.msh SYMBOLIC)
    file(CREATE_LINK ${FOLDER}/house.msh ${FOLDER}/hard.msh)
    foreach(out house.msh ./house.msh ${FOLDER}/house.msh linked.msh hard.msh)
        expect(2 "--out names the mesh that is read" house.msh --out ${out})
    endforeach()
    expect(2 "--out names the mesh that is read" linked.msh --out hard.msh)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FOLDER}/house.msh ${CMAKE_CURRENT_LIST_DIR}/house.msh
        COMMAND_ERROR_IS_FATAL ANY)

    # A link is written through, relative to its own folder, and even when it leads nowhere yet.
    file(WRITE ${FOLDER}/target.msh "old")
    file(MAKE_DIRECTORY ${FOLDER}/links)
    file(CREATE_LINK ../target.msh ${FOLDER}/links/first.msh SYMBOLIC)
    file(CREATE_LINK first.msh ${FOLDER}/links/second.msh SYMBOLIC)
    file(CREATE_LINK ../new.msh ${FOLDER}/links/dangling.msh SYMBOLIC)
    file(CREATE_LINK loop.msh ${FOLDER}/links/loop.msh SYMBOLIC)
    expect(0 "21 faces" --out links/second.msh)
    expect(0 "21 faces" --out links/dangling.msh)
    expect(2 "links/loop.msh: can't be written" --out links/loop.msh)
    foreach(file target.msh new.msh)
        file(READ ${FOLDER}/${file} written LIMIT 12)
        if(NOT written STREQUAL "$MeshFormat\n")
            message(FATAL_ERROR "The link to ${file} was not written through: ${written}")
        endif()
    endforeach()
    foreach(link first second dangling)
        if(NOT IS_SYMLINK ${FOLDER}/links/${link}.msh)
            message(FATAL_ERROR "The link ${link}.msh was replaced")
        endif()
    endforeach()

    # A file keeps its mode; one that the user may not write stays as it was, though its folder is writable.
    file(WRITE ${FOLDER}/private.msh "old")
    file(CHMOD ${FOLDER}/private.msh PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ)
    expect(0 "21 faces" --out private.msh)
    execute_process(COMMAND stat -c %a ${FOLDER}/private.msh OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT mode STREQUAL "640")
        message(FATAL_ERROR "The file's mode became ${mode}")
    endif()

    file(WRITE ${FOLDER}/readonly.msh "as it was")
    file(CHMOD ${FOLDER}/readonly.msh PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
    file(CHMOD ${FOLDER} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_WRITE
        GROUP_EXECUTE WORLD_READ WORLD_WRITE WORLD_EXECUTE)
    execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(mayTry TRUE)
    if(user STREQUAL "0")
        # The superuser may write any file, so somebody else tries, if the build is open to them.
        find_program(setpriv setpriv)
        set(runner ${setpriv} --reuid=65534 --regid=65534 --clear-groups)
        execute_process(COMMAND ${runner} ${PROGRAM} --help WORKING_DIRECTORY ${FOLDER}
            RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
        if(NOT setpriv OR NOT status STREQUAL "0")
            set(mayTry FALSE)
            message(STATUS "Nobody but the superuser can run the program, so a read-only file is not tried")
        endif()
    endif()
    if(mayTry)
        expect(2 "readonly.msh: can't be written: Permission denied" --out readonly.msh)
        file(READ ${FOLDER}/readonly.msh kept)
        if(NOT kept STREQUAL "as it was")
            message(FATAL_ERROR "A file that the user may not write was replaced")
        endif()
    endif()

elseif(CASE STREQUAL "damaged")
    # damaged(TEXT): the program reads the mesh TEXT and succeeds, or gives one line of reason and writes nothing. The
    # reason is never that the geometry layer refused the records: then the library would have handed over a body
    # whose faces, edges and vertexes don't fit together.
    set(refusals "The mesh repeats an id, or names a node or an element that it lacks."
        "The faces, edges and vertexes don't fit together." "The facets don't form a valid face."
        "The faces don't form a valid body.")
    function(damaged text)
        file(WRITE ${FOLDER}/damaged.msh "${text}")
        file(WRITE ${FOLDER}/out.msh "as it was")
        execute_process(COMMAND ${PROGRAM} damaged.msh --out out.msh WORKING_DIRECTORY ${FOLDER} TIMEOUT 20
            RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE reason)
        file(READ ${FOLDER}/out.msh out)
        set(refused FALSE)
        foreach(refusal IN LISTS refusals)
            string(FIND "${reason}" "${refusal}" at)
            if(NOT at EQUAL -1)
                set(refused TRUE)
            endif()
        endforeach()
        if(refused OR (NOT status STREQUAL "0" AND
           NOT (status MATCHES "^[12]$" AND reason MATCHES "^mesh2facets: [^\n]+\n$" AND out STREQUAL "as it was")))
            message(SEND_ERROR "${text}gave ${status} and ${reason}and left ${out}")
        endif()
    endfunction()

    # Each line in turn is lost, or begins with a number that no memory could hold as a count.
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/house.msh lines)
    list(LENGTH lines count)
    math(EXPR last "${count} - 1")
    foreach(at RANGE ${last})
        foreach(replacement " " "99999999999999\\0")
            set(broken ${lines})
            list(TRANSFORM broken REPLACE "^.+$" "${replacement}" AT ${at})
            list(JOIN broken "\n" text)
            damaged("${text}\n")
        endforeach()
    endforeach()

    # Damage that still parses, and so goes through identification and creation.
    list(FIND lines "$Nodes" at)
    math(EXPR at "${at} + 1")
    list(GET lines ${at} nodeCount)
    math(EXPR at "${at} + 1")
    list(SUBLIST lines ${at} ${nodeCount} nodes)
    list(FIND lines "$Elements" at)
    math(EXPR at "${at} + 1")
    list(GET lines ${at} elementCount)
    math(EXPR at "${at} + 1")
    list(SUBLIST lines ${at} ${elementCount} elements)
    list(JOIN lines "\n" whole)
    set(whole "${whole}\n")

    # take(EVERY) sets `chosen` to 0 for the first of each EVERY variants, counted from where `tried` was set to 0: all
    # of them would take too long where the program runs slowly, as with the sanitizers.
    macro(take every)
        math(EXPR chosen "${tried} % ${every}")
        math(EXPR tried "${tried} + 1")
    endmacro()

    # In each element, each node in turn becomes another node of the file, so that the element collapses, folds, or
    # overlaps or joins another.
    set(tried 0)
    foreach(element IN LISTS elements)
        string(REPLACE " " ";" fields "${element}")
        list(GET fields 2 tagCount)
        list(LENGTH fields fieldCount)
        math(EXPR first "3 + ${tagCount}")
        math(EXPR last "${fieldCount} - 1")
        foreach(corner RANGE ${first} ${last})
            list(GET fields ${corner} own)
            foreach(node IN LISTS nodes)
                string(REGEX MATCH "^[0-9]+" node "${node}")
                if(NOT node STREQUAL own)
                    take(11)
                endif()
                if(NOT node STREQUAL own AND chosen EQUAL 0)
                    set(changed ${fields})
                    list(REMOVE_AT changed ${corner})
                    list(INSERT changed ${corner} ${node})
                    list(JOIN changed " " changed)
                    string(REPLACE "\n${element}\n" "\n${changed}\n" text "${whole}")
                    damaged("${text}")
                endif()
            endforeach()
        endforeach()
    endforeach()

    # An element is there twice, under its own id and under a new one.
    math(EXPR more "${elementCount} + 1")
    foreach(element IN LISTS elements)
        string(REGEX REPLACE "^[0-9]+" "${more}" copy "${element}")
        foreach(twice "${element}" "${copy}")
            string(REPLACE "\n$EndElements" "\n${twice}\n$EndElements" text "${whole}")
            string(REPLACE "\n$Elements\n${elementCount}\n" "\n$Elements\n${more}\n" text "${text}")
            damaged("${text}")
        endforeach()
    endforeach()

    # Each node moves far away or into the middle of the solid, by turns, and two nodes swap their places.
    set(places "1e6 1e6 1e6" "-1e30 0 0" "0.55 0.35 0.45")
    set(tried 0)
    foreach(one IN LISTS nodes)
        string(REGEX MATCH "^[0-9]+ " oneId "${one}")
        string(REGEX REPLACE "^[0-9]+ " "" onePlace "${one}")
        math(EXPR turn "${oneId} % 3")
        list(GET places ${turn} place)
        string(REPLACE "\n${one}\n" "\n${oneId}${place}\n" text "${whole}")
        damaged("${text}")
        foreach(other IN LISTS nodes)
            string(REGEX MATCH "^[0-9]+ " otherId "${other}")
            if(oneId STRLESS otherId)
                take(9)
            endif()
            if(oneId STRLESS otherId AND chosen EQUAL 0)
                string(REGEX REPLACE "^[0-9]+ " "" otherPlace "${other}")
                string(REPLACE "\n${one}\n" "\n${oneId}${otherPlace}\n" text "${whole}")
                string(REPLACE "\n${other}\n" "\n${otherId}${onePlace}\n" text "${text}")
                damaged("${text}")
            endif()
        endforeach()
    endforeach()

elseif(CASE STREQUAL "reproducible")
    # The kept file makes this hold across the presets too.
    expect(0 "2 regions" ${CMAKE_CURRENT_LIST_DIR}/house.msh --out house.msh)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FOLDER}/house.msh
        ${CMAKE_CURRENT_LIST_DIR}/housetopology.msh COMMAND_ERROR_IS_FATAL ANY)

    expect(0 "21 faces" --out first.msh)
    expect(0 "21 faces" --out second.msh)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FOLDER}/first.msh ${FOLDER}/second.msh
        COMMAND_ERROR_IS_FATAL ANY)
endif()
