# Build settings of the save file. The pass phrase and the IV string keep save
# texts readable between installs; every build that shares them reads every
# other's saves, so changing them orphans existing saves. They obfuscate the
# file, they do not protect it.
set(QUILLMERE_SAVE_PASSPHRASE "xlb85kapedolk9uwlgb4n" CACHE STRING
    "Save-file pass phrase: 21 lower-case letters and digits")
set(QUILLMERE_SAVE_IV "ph83uqs4ez3jpnng" CACHE STRING
    "Save-file IV string: 16 lower-case letters and digits")
set(QUILLMERE_TEST_DEVICE_IDS
    "31981AA3DD40B1C5C09FA276BC683379;B65E6939EE9DECC0498DBD295E16B87E;E24AE9F52FF9371013CBFFC1D86DD491;22239185139835801DC163A07883A2FA"
    CACHE STRING "Test device identifiers: four of 32 upper-case hexadecimal digits, separated by ;")

# A setting must be exactly `length` lower-case letters and digits.
function(qm_require_lower_alnum name length)
  string(LENGTH "${${name}}" actual)
  if(NOT "${${name}}" MATCHES "^[a-z0-9]+$" OR NOT actual EQUAL ${length})
    message(FATAL_ERROR "${name} must be ${length} lower-case letters and digits")
  endif()
endfunction()
qm_require_lower_alnum(QUILLMERE_SAVE_PASSPHRASE 21)
qm_require_lower_alnum(QUILLMERE_SAVE_IV 16)
list(LENGTH QUILLMERE_TEST_DEVICE_IDS qm_device_count)
if(NOT qm_device_count EQUAL 4)
  message(FATAL_ERROR "QUILLMERE_TEST_DEVICE_IDS must hold four identifiers")
endif()
set(QM_TEST_DEVICE_IDS_CXX "")
foreach(qm_device_id IN LISTS QUILLMERE_TEST_DEVICE_IDS)
  if(NOT qm_device_id MATCHES "^[0-9A-F]+$")
    message(FATAL_ERROR "test device identifier ${qm_device_id} is not upper-case hexadecimal")
  endif()
  string(LENGTH "${qm_device_id}" qm_id_length)
  if(NOT qm_id_length EQUAL 32)
    message(FATAL_ERROR "test device identifier ${qm_device_id} is not 32 digits long")
  endif()
  string(APPEND QM_TEST_DEVICE_IDS_CXX "\"${qm_device_id}\", ")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/SaveSettings.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/persistence/SaveSettings.h @ONLY)
