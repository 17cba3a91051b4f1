# Language, warnings, the compiler cache and the precompiled header that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_AUTOMOC_COMPILER_PREDEFINES OFF)
set(QT_QML_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/qml")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Records are filled with designated initialisers that leave the other members at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC)
add_compile_definitions(QT_NO_KEYWORDS)
# A layer registers its QML types when it is loaded, so it must stay linked even if no symbol of it is named.
add_link_options(LINKER:--no-as-needed)

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Qml Quick)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

get_target_property(MOC Qt6::moc LOCATION)
find_file(QML_MACROS qqmlintegration.h PATHS ${Qt6QmlIntegration_INCLUDE_DIRS} NO_DEFAULT_PATH REQUIRED)
configure_file(cmake/moc.in moc @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

add_library(orvex_common INTERFACE)
target_link_libraries(orvex_common INTERFACE Qt6::Quick glm::glm nlohmann_json::nlohmann_json)

file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/Precompiled.cpp" CONTENT "// Carries the precompiled header.\n")
add_library(orvex_precompiled OBJECT "${CMAKE_BINARY_DIR}/Precompiled.cpp")
target_link_libraries(orvex_precompiled PRIVATE orvex_common)
target_precompile_headers(orvex_precompiled PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <mutex> <optional>
    <ranges> <set> <span> <unordered_map> <variant> <vector>
    <QColor> <QDateTime> <QDir> <QFile> <QGuiApplication> <QImage> <QMatrix4x4> <QPointer> <QQmlComponent>
    <QQmlEngine> <QQuickItem> <QQuickWindow> <QUrl>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
