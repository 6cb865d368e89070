// The reader of the remote configuration and the cross-promotion documents. It sits on the
// service object already; it fetches nothing yet, so every value keeps its default.
#pragma once

#include "platform/core/component.hpp"

class XMLReader : public pf::Copyable<XMLReader> {};
