#pragma once
// LocalTimeText: reads a local date and time written in ISO 8601 ("2025-03-01T09:30",
// "2025-03-01T09:30:15", a space in place of the "T", or a date alone for midnight).
#include <optional>
#include <string_view>

#include "engine/services/DateTime.h"

namespace eng {

std::optional<DateTime> parseLocalDateTime(std::string_view text);

}  // namespace eng
