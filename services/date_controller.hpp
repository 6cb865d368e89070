// The calendar of the daily features. It sits on the service object already and does nothing
// yet.
#pragma once

#include "platform/core/component.hpp"

class DateController : public pf::Copyable<DateController> {};
