# kyt::geomutilities   the library
# kyt::platform        the interfaces that it calls, for an application to implement
# kyt::memoryhost      an implementation of them in memory
# kyt::application     that host with the library started in it

include(CMakeFindDependencyMacro)
find_dependency(ICU COMPONENTS uc i18n)
find_dependency(TBB)
find_dependency(absl)
find_dependency(pugixml)

include(${CMAKE_CURRENT_LIST_DIR}/kytTargets.cmake)
