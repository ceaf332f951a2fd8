// Geometry and method work records (one header per record).
#pragma once

#include "blocks/bdata.hpp"
#include "blocks/level2.hpp"
#include "blocks/powr.hpp"
#include "blocks/sbeta.hpp"
#include "blocks/supbod.hpp"
#include "blocks/supdw.hpp"
#include "blocks/supwbb.hpp"
#include "blocks/supwh.hpp"
#include "blocks/surfdata.hpp"
#include "blocks/vtdata.hpp"
#include "blocks/wbhcal.hpp"
#include "blocks/whaero.hpp"
#include "blocks/whwb.hpp"
