#pragma once
#include "helpviewer/help_page.h"

namespace kovra {

// Pages of the main help menu.
const HelpPage& SystemSetupHelpPage();
const HelpPage& DosShellHelpPage();
const HelpPage& ExitKovraHelpPage();

// Pages of the project management help menu.
const HelpPage& UserKnowledgeHelpPage();
const HelpPage& AnalysisPhaseHelpPage();
const HelpPage& DesignPhaseHelpPage();
const HelpPage& ImplementationHelpPage();
const HelpPage& WhatNotToExpectHelpPage();

// Pages of the editor help menu.
const HelpPage& GeneralThoughtsHelpPage();
const HelpPage& EnteringCommandsHelpPage();
const HelpPage& EditorCommandsHelpPage();
const HelpPage& AddingDataHelpPage();
const HelpPage& ViewEditHelpPage();
const HelpPage& DeletingDataHelpPage();

}  // namespace kovra
