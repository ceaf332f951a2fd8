// The result blocks in the IOM layout, IPOWER and IDWASH (one header per record).
#pragma once

#include "blocks/idwash.hpp"
#include "blocks/iom.hpp"
#include "blocks/ipower.hpp"
