#pragma once

// Between the tables, which hold Windows-1252 bytes, and the rest of the program, which speaks QString and QDate.

#include "text/cells.h"
#include "text/formats.h"
#include "text/spanish.h"
#include "text/stored.h"
