// The sample's price tables.
#include "services/price_info.hpp"

// Copies the five tables in order, so slot 0 holds price1; a repeated call rewrites equal copies.
void PriceInfo::Init() {
  const std::array<const Prices*, 5> tables{&price1, &price2, &price3, &price4, &price5};
  for (std::size_t i = 0; i < tables.size(); ++i)
    priceDetailsList[i] = PricesDetals{{tables[i]->begin(), tables[i]->end()}};
}
