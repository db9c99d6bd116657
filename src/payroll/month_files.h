#pragma once

class Progress;
class Session;

// Replaces the current month's files with those of the previous month of the same year: the
// month's stores are closed around the copy and show the copied content afterwards. Nothing
// happens in January. The progress status shows the names of the files. True when every
// file was copied and the stores reopened; anything else is reported to the operator.
bool copyPreviousMonth(Session& session, Progress& progress);

// Copies the whole year folder into "sauvegardes/<year>", replacing an earlier backup file by
// file; the progress status is the caption of the backup frame. True when every file was
// copied; a failure is reported to the operator.
bool backupYearFolder(Session& session, Progress& progress);
