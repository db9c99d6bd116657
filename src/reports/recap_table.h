#pragma once

class Store;

// Frecap, the recapitulation by rubric of the month's folder: the monthly recapitulation only
// empties it, the annual one uses it as its work table.
bool clearRecap(Store& recap);
