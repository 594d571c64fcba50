/*
 * Adds Kestrane QORIN entries to the Level Editor: a submenu after the WindowLayout section of its
 * menu and a combo button after the Play section of its toolbar. Each offers the full report, the
 * texture audit and the bottleneck report. StartupModule sets up the style, builds both extenders
 * around one shared command list and registers them. ShutdownModule removes the extenders before
 * the style goes. Each pick asks the editor for the subsystem again and calls one of its run
 * methods, and only the full report closes with a dialog.
 */
#include "CoreMinimal.h"
#include "Editor.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/Commands/UICommandList.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/MultiBoxExtender.h"
#include "Framework/SlateDelegates.h"
#include "KestraneQORINStyle.h"
#include "KestraneQORINSubsystem.h"
#include "LevelEditor.h"
#include "Misc/MessageDialog.h"
#include "Modules/ModuleManager.h"
#include "Styling/AppStyle.h"
#include "Textures/SlateIcon.h"
#include "Toolkits/AssetEditorToolkit.h"
#include "Widgets/SWidget.h"

#define LOCTEXT_NAMESPACE "KestraneQORIN"

namespace
{
	// Looked up at every pick: the editor may have shut down or recreated its subsystems since
	// the menu was built.
	UKestraneQORINSubsystem* FindSubsystemForMenuPick()
	{
		// With no editor there is no subsystem to ask, so the pick does nothing.
		if (!GEditor)
		{
			return nullptr;
		}
		return GEditor->GetEditorSubsystem<UKestraneQORINSubsystem>();
	}

	void PickFullReport(const FText& DoneMessage)
	{
		UKestraneQORINSubsystem* Subsystem = FindSubsystemForMenuPick();
		// A missing subsystem ends the pick before the dialog, so no message announces a report
		// that never ran.
		if (!Subsystem)
		{
			return;
		}
		Subsystem->RunFullOptimizationReport();
		// Shown whatever the report found: the log and the file say the rest.
		FMessageDialog::Open(EAppMsgType::Ok, DoneMessage);
	}

	void PickTextureAudit()
	{
		if (UKestraneQORINSubsystem* Subsystem = FindSubsystemForMenuPick())
		{
			Subsystem->RunTextureAudit();
		}
	}

	void PickBottleneckReport()
	{
		if (UKestraneQORINSubsystem* Subsystem = FindSubsystemForMenuPick())
		{
			Subsystem->RunBottleneckReport();
		}
	}

	// Each menu closes its full report with its own message, so the text comes in.
	FUIAction MakeFullReportAction(const FText& DoneMessage)
	{
		// DoneMessage is captured by value, so the text outlives the caller's argument.
		// RepeatDisabled keeps a held key from starting the report again and again.
		return FUIAction(FExecuteAction::CreateLambda([DoneMessage]() { PickFullReport(DoneMessage); }), EUIActionRepeatMode::RepeatDisabled);
	}

	FUIAction MakeTextureAuditAction()
	{
		return FUIAction(FExecuteAction::CreateLambda([]() { PickTextureAudit(); }), EUIActionRepeatMode::RepeatDisabled);
	}

	FUIAction MakeBottleneckReportAction()
	{
		return FUIAction(FExecuteAction::CreateLambda([]() { PickBottleneckReport(); }), EUIActionRepeatMode::RepeatDisabled);
	}

	FSlateIcon MakeIcon(const FName StyleName)
	{
		// Every icon comes from the plugin's own style set, so FKestraneQORINStyle must be
		// initialized before any of these menus is drawn.
		return FSlateIcon(FKestraneQORINStyle::GetStyleSetName(), StyleName);
	}
} // namespace

class FKestraneQORINModule : public IModuleInterface
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

private:
	void RegisterExtenders();
	void ExtendMenu(FMenuBuilder& Builder);
	void ExtendToolbar(FToolBarBuilder& Builder);
	void FillReportsMenu(FMenuBuilder& Builder) const;
	TSharedRef<SWidget> MakeToolbarMenu() const;

	// Both extenders carry this list; the entries use plain actions, so it maps no command.
	TSharedPtr<FUICommandList> CommandList;
	TSharedPtr<FExtender> MenuExtender;
	TSharedPtr<FExtender> ToolbarExtender;
};

void FKestraneQORINModule::StartupModule()
{
	// The style is set up before the extenders are registered, since both menus name icons from
	// it.
	FKestraneQORINStyle::Initialize();
	FKestraneQORINStyle::ReloadTextures();
	RegisterExtenders();

	// The extenders built just above must exist here, because the Level Editor keeps the shared
	// pointers it is given.
	FLevelEditorModule& LevelEditor = FModuleManager::LoadModuleChecked<FLevelEditorModule>("LevelEditor");
	LevelEditor.GetMenuExtensibilityManager()->AddExtender(MenuExtender);
	LevelEditor.GetToolBarExtensibilityManager()->AddExtender(ToolbarExtender);
}

void FKestraneQORINModule::ShutdownModule()
{
	// The Level Editor may outlive this module; it must not call into it once it is gone. A Level
	// Editor already unloaded has nothing to remove, and is not loaded again for it.
	if (FLevelEditorModule* LevelEditor = FModuleManager::GetModulePtr<FLevelEditorModule>("LevelEditor"))
	{
		LevelEditor->GetToolBarExtensibilityManager()->RemoveExtender(ToolbarExtender);
		LevelEditor->GetMenuExtensibilityManager()->RemoveExtender(MenuExtender);
	}

	// This runs after the extenders are removed, so no menu can still ask for icons from a style
	// set that is gone.
	FKestraneQORINStyle::Shutdown();
}

void FKestraneQORINModule::RegisterExtenders()
{
	// This list stays empty: the extensions and the toolbar's menu builder only need a list to
	// bind to.
	CommandList = MakeShareable(new FUICommandList);

	MenuExtender = MakeShareable(new FExtender);
	// CreateRaw binds this without owning it, which is why ShutdownModule must remove the extender
	// while the module still exists.
	MenuExtender->AddMenuExtension("WindowLayout", EExtensionHook::After, CommandList, FMenuExtensionDelegate::CreateRaw(this, &FKestraneQORINModule::ExtendMenu));

	ToolbarExtender = MakeShareable(new FExtender);
	ToolbarExtender->AddToolBarExtension("Play", EExtensionHook::After, CommandList, FToolBarExtensionDelegate::CreateRaw(this, &FKestraneQORINModule::ExtendToolbar));
}

void FKestraneQORINModule::ExtendMenu(FMenuBuilder& Builder)
{
	Builder.AddSubMenu(LOCTEXT("KestraneQORINMenu", "Kestrane QORIN"), LOCTEXT("KestraneQORINTooltip", "Performance Analysis: textures, shaders, bottlenecks"),
	                   FNewMenuDelegate::CreateLambda([this](FMenuBuilder& SubMenu) { FillReportsMenu(SubMenu); }), false, MakeIcon("KestraneQORIN.Icon"));
}

void FKestraneQORINModule::ExtendToolbar(FToolBarBuilder& Builder)
{
	// The empty FUIAction gives the button no click action of its own. It only opens the menu that
	// MakeToolbarMenu builds afresh each time.
	Builder.AddComboButton(FUIAction(), FOnGetContent::CreateLambda([this]() { return MakeToolbarMenu(); }), LOCTEXT("KestraneQORIN_Label", "Kestrane QORIN"),
	                       LOCTEXT("KestraneQORIN_Tooltip", "QORIN"), MakeIcon("KestraneQORIN.Icon"), false);
}

void FKestraneQORINModule::FillReportsMenu(FMenuBuilder& Builder) const
{
	// The same three actions appear in the toolbar's menu below, with shorter tooltips and a
	// separately keyed done message.
	Builder.AddMenuEntry(LOCTEXT("FullReport", "Run Full Optimization Report"), LOCTEXT("FullReportTip", "Run texture, shader, and bottleneck report and save to file"),
	                     MakeIcon("KestraneQORIN.Icon"),
	                     MakeFullReportAction(LOCTEXT("ReportDone", "Kestrane QORIN: Full report done. Check Output Log and Saved/KestraneQORIN/.")));
	Builder.AddMenuEntry(LOCTEXT("TextureAudit", "Run Texture Audit"), LOCTEXT("TextureAuditTip", "List large textures and streaming recommendations"),
	                     MakeIcon("KestraneQORIN.Icon16"), MakeTextureAuditAction());
	Builder.AddMenuEntry(LOCTEXT("BottleneckReport", "Run Bottleneck Report"), LOCTEXT("BottleneckReportTip", "Log common bottlenecks and solvable fixes"),
	                     MakeIcon("KestraneQORIN.Icon16"), MakeBottleneckReportAction());
}

TSharedRef<SWidget> FKestraneQORINModule::MakeToolbarMenu() const
{
	// True closes the menu after a pick. No extender is passed, so nothing else can add to this
	// menu, and FAppStyle supplies its look.
	FMenuBuilder MenuBuilder(true, CommandList, TSharedPtr<FExtender>(), false, &FAppStyle::Get());
	MenuBuilder.AddMenuEntry(LOCTEXT("FullReport", "Run Full Optimization Report"), LOCTEXT("FullReportTip", "Run full report"), MakeIcon("KestraneQORIN.Icon"),
	                         MakeFullReportAction(LOCTEXT("ReportDone2", "Kestrane QORIN: Full report done. Check Output Log and Saved/KestraneQORIN/.")));
	MenuBuilder.AddMenuEntry(LOCTEXT("TextureAudit", "Run Texture Audit"), LOCTEXT("TextureAuditTip", "Texture audit"), MakeIcon("KestraneQORIN.Icon16"), MakeTextureAuditAction());
	MenuBuilder.AddMenuEntry(LOCTEXT("BottleneckReport", "Run Bottleneck Report"), LOCTEXT("BottleneckReportTip", "Bottleneck report"), MakeIcon("KestraneQORIN.Icon16"),
	                         MakeBottleneckReportAction());
	return MenuBuilder.MakeWidget();
}

#undef LOCTEXT_NAMESPACE

// Names FKestraneQORINModule as the module class that the module manager creates for
// KestraneQORIN.
IMPLEMENT_MODULE(FKestraneQORINModule, KestraneQORIN)
