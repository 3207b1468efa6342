// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef ARRANGEMENT_QMLREGISTRATION_H
#define ARRANGEMENT_QMLREGISTRATION_H

// Registers the singleton "Arrangement" of the module Orva.Arrangement 1.0
// (an ArrangementRules, rules.h) and the editor's model type
// "ArrangementModel" (arrangementmodel.h) for the screens. Call it once
// before the first screen is loaded.
void registerArrangementRules();

#endif // ARRANGEMENT_QMLREGISTRATION_H
