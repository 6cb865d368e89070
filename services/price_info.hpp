// The sample's item prices: five tables of ten coin prices, and their copies as records once
// Init has run.
#pragma once

#include <array>
#include <optional>
#include <vector>

class PriceInfo {
 public:
  using Prices = std::array<int, 10>;
  inline static const Prices price1{0, 400, 500, 600, 800, 1000, 1200, 1500, 2000, 3000};
  inline static const Prices price2{0, 200, 400, 600, 700, 800, 900, 1000, 1000, 1000};
  inline static const Prices price3{0, 100, 200, 300, 400, 500, 600, 700, 800, 800};
  inline static const Prices price4{0, 350, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 5000};
  inline static const Prices price5{0, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 5000};

  struct PricesDetals {
    std::vector<int> price;
  };
  // Empty slots until Init.
  inline static std::array<std::optional<PricesDetals>, 5> priceDetailsList;

  // Fills slot i (0 to 4) with a copy of table i + 1.
  static void Init();
};
