# Precompiled headers shared by the project's targets: the standard and third-party headers nearly
# every file includes are parsed once per target instead of once per file, which keeps the two test
# builds of CI within minutes on a small machine.
function(nightdesk_precompile target)
  target_precompile_headers(${target} PRIVATE <functional> <memory> <string> <string_view> <vector>
                            <optional> <fmt/format.h> <nlohmann/json.hpp>)
endfunction()

function(nightdesk_precompile_tests target)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <functional> <memory>
                            <string> <vector> <filesystem> <fmt/format.h> <engine/core/World.h>
                            <engine/object/GameObject.h> <engine/object/Scene.h>)
endfunction()
