# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Run by CPack once it has installed what an archive packs, before it packs
# it (CPACK_PRE_BUILD_SCRIPTS): each folder readable by all, as the files
# are, whatever the umask it was made under.
string(REPLACE "[" "[[]" staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")  # a bracket matches itself
file(GLOB_RECURSE folders LIST_DIRECTORIES true "${staged}/*")
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${folder}")
    file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
