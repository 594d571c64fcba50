/*
 * Tests which materials the shader and material audit counts as potentially complex, and the exact
 * lines it writes. One table covers blend modes one-sided and two-sided, with a single material
 * per case, and reads the scanned and flagged counts from the report lines. A second test audits
 * four mixed materials and compares the whole section, including the fixed recommendation list.
 */
#include "Support/ContentFixture.h"

namespace
{
	class MaterialAudit : public FContentTest
	{
	};
} // namespace

TEST_F(MaterialAudit, TwoSidedTranslucentAlphaCompositeAndColoredTransmittanceMaterialsAreFlaggedOnce)
{
	struct FCase
	{
		EBlendMode BlendMode;
		bool bTwoSided;
		int32 NumFlagged;
	};
	// Flagged are translucent, alpha composite and colored transmittance materials and any
	// two-sided material. A material that is both two-sided and of a flagged blend mode still
	// counts once.
	const FCase Cases[] = {
	    {BLEND_Opaque, false, 0},   {BLEND_Masked, false, 0},         {BLEND_Translucent, false, 1},   {BLEND_Additive, false, 0},
	    {BLEND_Modulate, false, 0}, {BLEND_AlphaComposite, false, 1}, {BLEND_AlphaHoldout, false, 0},  {BLEND_TranslucentColoredTransmittance, false, 1},
	    {BLEND_Opaque, true, 1},    {BLEND_Translucent, true, 1},     {BLEND_AlphaComposite, true, 1}, {BLEND_TranslucentColoredTransmittance, true, 1},
	};
	for (const FCase& Case : Cases)
	{
		// The trace names the blend mode by its integer value and says whether the material is
		// two-sided.
		SCOPED_TRACE("blend mode " + std::to_string((int32)Case.BlendMode) + (Case.bTwoSided ? ", two-sided" : ", one-sided"));
		// Content and buffer are reset per case, so each run sees one material and the counts read
		// 1 scanned.
		StandIn::FProjectContent::Reset();
		Subsystem->ReportBuffer.Empty();
		Content::Add({Content::Material(TEXT("/Game/Materials/M_Case.M_Case"), Case.BlendMode, Case.bTwoSided)});

		Subsystem->RunShaderMaterialAudit();

		EXPECT_EQ(LineStartingWith("Materials scanned: "), "Materials scanned: 1");
		EXPECT_EQ(LineStartingWith("Potentially complex"), "Potentially complex / expensive: " + std::to_string(Case.NumFlagged));
	}
}

TEST_F(MaterialAudit, CountsAddUpOverAllMaterials)
{
	Content::Add({
	    Content::Material(TEXT("/Game/Materials/M_Opaque.M_Opaque"), BLEND_Opaque),
	    Content::Material(TEXT("/Game/Materials/M_Glass.M_Glass"), BLEND_Translucent),
	    Content::Material(TEXT("/Game/Materials/M_Leaves.M_Leaves"), BLEND_Masked, true),
	    Content::Material(TEXT("/Game/Materials/M_Additive.M_Additive"), BLEND_Additive),
	});

	Subsystem->RunShaderMaterialAudit();

	// Of the four materials, the translucent glass and the two-sided masked leaves are flagged, so
	// the count is 2. Additive is not flagged. The recommendations do not depend on the materials.
	EXPECT_EQ(ReportLines(), (std::vector<std::string>{
	                             "--- Shader / Material Audit ---",
	                             "Materials scanned: 4",
	                             "Potentially complex / expensive: 2",
	                             "",
	                             "Shader/Material recommendations:",
	                             "  - Prefer opaque materials; use masked/translucent only when needed.",
	                             "  - Reduce material instruction count; merge similar materials.",
	                             "  - Use material instances instead of full materials where possible.",
	                             "  - Disable two-sided where not needed to save overdraw.",
	                             "  - Use shader complexity view (Show > Shader Complexity) to find hotspots.",
	                         }));
}
