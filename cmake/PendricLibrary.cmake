# pendric_library(<name> SOURCES <glob>... [LINKS <target>...])
#
# A static library over the sources that the globs (relative to the calling
# directory) find; an interface library when they find none yet.
function(pendric_library name)
  cmake_parse_arguments(PL "" "" "SOURCES;LINKS" ${ARGN})
  set(sources)
  foreach(pattern ${PL_SOURCES})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
    list(APPEND sources ${found})
  endforeach()
  list(SORT sources)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PENDRIC_INCLUDE_DIRS})
    target_link_libraries(${name} PUBLIC ${PL_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PENDRIC_INCLUDE_DIRS})
    target_link_libraries(${name} INTERFACE ${PL_LINKS})
  endif()
endfunction()

set(PENDRIC_INCLUDE_DIRS
    ${PROJECT_SOURCE_DIR}/utility
    ${PROJECT_SOURCE_DIR}/Norvane
    ${PROJECT_SOURCE_DIR}/codegen-kit)

# The libraries of one language level of the front end. <below> is the level
# it extends (empty for IDL2); each library links its counterpart below.
function(pendric_level level below)
  set(b_lexer)
  set(b_graph)
  set(b_action)
  set(b_parser)
  set(b_impl)
  set(b_trav)
  if(below)
    set(b_lexer norvane_${below}_lexer)
    set(b_graph norvane_${below}_graph)
    set(b_action norvane_${below}_action)
    set(b_parser norvane_${below}_parser)
    set(b_impl norvane_${below}_action_impl)
    set(b_trav norvane_${below}_traversal)
  endif()
  pendric_library(norvane_${level}_lexer
    SOURCES "Token*.cpp" "LexicalAnalyzer*.cpp"
    LINKS norvane_compiler_elements ${b_lexer})
  pendric_library(norvane_${level}_graph
    SOURCES "SemanticGraph/*.cpp"
    LINKS norvane_compiler_elements ${b_graph})
  pendric_library(norvane_${level}_action
    SOURCES "SemanticAction/*.cpp"
    LINKS norvane_${level}_lexer ${b_action})
  pendric_library(norvane_${level}_parser
    SOURCES "Parser*.cpp" "Parsing*.cpp"
    LINKS norvane_${level}_lexer norvane_${level}_action ${b_parser})
  pendric_library(norvane_${level}_traversal
    SOURCES "Traversal/*.cpp"
    LINKS norvane_${level}_graph ${b_trav})
endfunction()

# Action implementations of one level; kept apart because they also need the
# lexers and parsers of the levels that compile included files.
function(pendric_level_impl level below)
  cmake_parse_arguments(PLI "" "" "LINKS" ${ARGN})
  set(b_impl)
  if(below)
    set(b_impl norvane_${below}_action_impl)
  endif()
  pendric_library(norvane_${level}_action_impl
    SOURCES "SemanticAction/Impl/*.cpp"
    LINKS norvane_${level}_graph norvane_${level}_action ${b_impl} ${PLI_LINKS})
endfunction()
