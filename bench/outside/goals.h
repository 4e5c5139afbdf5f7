#pragma once

class outsideTable;

// The goals the table is held to, each with its figure and "met" or "missed"; a goal whose rows
// were not measured (a quick run) is left out.
void printGoals(const outsideTable& table);
