# What the 3D stage adds to the platform library: its libraries and the baked studio light.

find_package(Qt6 REQUIRED COMPONENTS OpenGL Quick3D)
find_library(TINYGLTF tinygltf REQUIRED)
target_link_libraries(orvex_platform PRIVATE Qt6::OpenGL Qt6::Quick3D ${TINYGLTF})

add_subdirectory(render/probe)
set(probe "${CMAKE_CURRENT_BINARY_DIR}/studio.ktx")
add_custom_command(OUTPUT "${probe}" COMMAND bake-light-probe "${probe}" DEPENDS bake-light-probe
    COMMENT "Baking the studio light")
qt_add_resources(orvex_platform studio_light PREFIX /render BASE "${CMAKE_CURRENT_BINARY_DIR}" FILES "${probe}")
