# What `cmake --install` puts down: the libraries, their headers, and the CMake package that finds them.

include(CMakePackageConfigHelpers)

# The resources are found from the platform library's own place, so the layout below the prefix is fixed.
set(targets platform geomutilities memoryhost application)
set_target_properties(platform geomutilities PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    INSTALL_RPATH $ORIGIN
)
install(TARGETS ${targets} EXPORT kytTargets
    ARCHIVE DESTINATION lib
    LIBRARY DESTINATION lib
    INCLUDES DESTINATION include/kyt
)
install(DIRECTORY application framework host platform plugins ${PROJECT_BINARY_DIR}/generated/
    DESTINATION include/kyt
    FILES_MATCHING PATTERN *.h PATTERN res EXCLUDE
)

install(EXPORT kytTargets NAMESPACE kyt:: DESTINATION lib/cmake/kyt)
write_basic_package_version_file(kytConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/kytConfig.cmake ${PROJECT_BINARY_DIR}/kytConfigVersion.cmake DESTINATION lib/cmake/kyt)
