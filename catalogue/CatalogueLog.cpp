/*
 * Defines the catalogue log category that CatalogueLog.h declares.
 */
#include "CatalogueLog.h"

Q_LOGGING_CATEGORY(lcCatalogue, "tovra.catalogue")
