#include "catalogue.h"

namespace artgen {

std::vector<Asset> camAssets() { return {}; }

}  // namespace artgen
