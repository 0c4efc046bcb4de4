/* Holds one line of plain text and declares no code. */
A header from an earlier run.
