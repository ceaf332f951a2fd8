// Input records filled from the namelists (one header per record).
#pragma once

#include "blocks/bodyi.hpp"
#include "blocks/exper.hpp"
#include "blocks/flapin.hpp"
#include "blocks/flgtcd.hpp"
#include "blocks/iom.hpp"
#include "blocks/option.hpp"
#include "blocks/power.hpp"
#include "blocks/surfi.hpp"
#include "blocks/syntss.hpp"
