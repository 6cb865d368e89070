# Fails when an include goes the wrong way: code outside platform/ naming a vendor library's
# header or a platform-private header, or platform/ naming a game folder.
# cmake -DROOT=<source tree> -P scripts/check_layering.cmake
# With -DMAKE_FIXTURE=ON it first writes a small tree under ROOT with three wrong-way includes
# and two right ones, to show that the check catches them.
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_layering.cmake")
endif()
if(MAKE_FIXTURE)
  file(REMOVE_RECURSE ${ROOT})
  file(WRITE ${ROOT}/ride/drive.cpp "#include <box2d/box2d.h>\n#include \"platform/core/engine.hpp\"\n")
  file(WRITE ${ROOT}/menus/page.hpp "#include \"platform/private/internal3d.hpp\"\n")
  file(WRITE ${ROOT}/platform/core/thing.hpp "#include <btBulletDynamicsCommon.h>\n#include \"ride/rbike.hpp\"\n")
endif()

set(game_dirs ride menus track services trial legacy content app tools tests bench)
# Vendor headers reached only through platform/ (test and benchmark frameworks are the tests' own).
set(vendor_pattern
    "^(box2d/|bt[A-Z][A-Za-z0-9_]*\\.h|LinearMath/|BulletCollision/|BulletDynamics/|sqlite3\\.h|zlib\\.h|curl/|pugixml\\.hpp|pugiconfig\\.hpp|SDL)")
# The benchmark that steps bare copies of the physics worlds may include Box2D and Bullet.
set(bench_vendor_pattern "^(sqlite3\\.h|zlib\\.h|curl/|pugixml\\.hpp|pugiconfig\\.hpp|SDL)")
set(private_pattern "^(platform/private/|internal[23]d\\.hpp)")
set(game_pattern "^(ride|menus|track|services|trial|legacy|content|app|tools|tests|bench)/")

set(faults "")
# Appends one line per include of `file` whose target matches `pattern`.
function(check_file file pattern why)
  file(READ ${file} text)
  string(REGEX MATCHALL "#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]" includes "${text}")
  foreach(inc IN LISTS includes)
    string(REGEX REPLACE "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]" "\\1" target "${inc}")
    if(target MATCHES "${pattern}")
      file(RELATIVE_PATH rel ${ROOT} ${file})
      set(faults "${faults}${rel}: includes ${target} (${why})\n" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

foreach(dir IN LISTS game_dirs)
  file(GLOB_RECURSE files ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.hpp)
  foreach(f IN LISTS files)
    if(dir STREQUAL "bench")
      check_file(${f} "${bench_vendor_pattern}" "vendor libraries are reached through platform/")
    else()
      check_file(${f} "${vendor_pattern}" "vendor libraries are reached through platform/")
    endif()
    check_file(${f} "${private_pattern}" "private to platform/")
  endforeach()
endforeach()
file(GLOB_RECURSE files ${ROOT}/platform/*.cpp ${ROOT}/platform/*.hpp)
foreach(f IN LISTS files)
  check_file(${f} "${game_pattern}" "platform/ knows no game folder")
endforeach()

if(faults)
  message(NOTICE "${faults}")
  message(FATAL_ERROR "includes that go the wrong way (listed above)")
endif()
message(STATUS "layering: every include goes the right way")
