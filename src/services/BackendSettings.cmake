# Build settings of the cloud backend. The title id names the backend title
# (and the local store's folder); the guest login id is the one account every
# installation shares to read the title-wide data, so it is no secret and no
# player data is ever written under it.
set(QUILLMERE_BACKEND_TITLE_ID "5E1F3" CACHE STRING
    "Cloud backend title id: 1 to 32 ASCII letters and digits")
set(QUILLMERE_GUEST_LOGIN_ID "quillmere_news_guest" CACHE STRING
    "Guest login id of the announcement fetch: 20 characters, lower-case words joined by underscores")

if(NOT QUILLMERE_BACKEND_TITLE_ID MATCHES "^[A-Za-z0-9]+$")
  message(FATAL_ERROR "QUILLMERE_BACKEND_TITLE_ID must be ASCII letters and digits")
endif()
string(LENGTH "${QUILLMERE_BACKEND_TITLE_ID}" qm_title_length)
if(qm_title_length GREATER 32)
  message(FATAL_ERROR "QUILLMERE_BACKEND_TITLE_ID must be at most 32 characters")
endif()
string(LENGTH "${QUILLMERE_GUEST_LOGIN_ID}" qm_guest_length)
if(NOT QUILLMERE_GUEST_LOGIN_ID MATCHES "^[a-z]+(_[a-z]+)*$" OR NOT qm_guest_length EQUAL 20)
  message(FATAL_ERROR "QUILLMERE_GUEST_LOGIN_ID must be 20 characters of lower-case words joined by underscores")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/BackendSettings.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/services/BackendSettings.h @ONLY)
