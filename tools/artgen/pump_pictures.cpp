#include "catalogue.h"

namespace artgen {

std::vector<Asset> pumpAssets() { return {}; }

}  // namespace artgen
