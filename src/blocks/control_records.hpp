// Run-control records: CASEID, ERROR, FLOLOG and OVERLY (one header per record).
#pragma once

#include "blocks/caseid.hpp"
#include "blocks/error.hpp"
#include "blocks/flolog.hpp"
#include "blocks/overly.hpp"
