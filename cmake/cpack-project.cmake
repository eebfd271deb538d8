# SPDX-FileCopyrightText: 2026 The simple_calculator authors
# SPDX-License-Identifier: MIT
# Read by CPack as it starts (CPACK_PROJECT_CONFIG_FILE), before it installs
# and strips what an archive packs: the release's time stamp, which the strip
# of an .exe stamps its header with and CPack each entry, in UTC, since a ZIP
# entry's time is the local time.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_SIMPLE_CALCULATOR_EPOCH})
set(ENV{TZ} UTC0)
