/*
 * Tests how ParseAssetsJson turns the text of an assets file into the asset records of an
 * FProjectDesc. It is checked that every field and each of its spellings loads, that documents
 * without records empty the project, and that object paths keep every byte. It is also checked
 * that numbers load only when whole and in range, and that each faulty document gives one error
 * line and leaves the project unchanged. The helpers MakeRecord, Document and TextureWith build
 * the expected records and the input text, so each test states only what differs from the
 * defaults. Every test passes Label, so each error begins with "Assets.json".
 */
#include "AssetsJsonLoader.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace StandInAssetsJson
{
	// So that a failed comparison of whole projects shows every field of every record.
	void PrintTo(const FAssetRecordDesc& Record, std::ostream* Stream)
	{
		// PixelFormat and LODGroup are printed through int so they show as numbers whatever their
		// stored type, and the three resource amounts print in the order DedicatedVideo,
		// DedicatedSystem, Unknown, the same order the expected values use in their braces.
		const auto Amounts = [](const FResourceAmountsDesc& Amounts)
		{ return "{" + std::to_string(Amounts.DedicatedVideo) + ", " + std::to_string(Amounts.DedicatedSystem) + ", " + std::to_string(Amounts.Unknown) + "}"; };
		*Stream << "\n{" << Record.ObjectPath << " | " << Record.PackageName << " | " << Record.AssetName << " | " << Record.ClassPath << " | " << Record.LoadsAsClassPath
		        << " | loadFails " << Record.bLoadFails << " loaded " << Record.bLoaded << " filtered " << Record.bFiltered << " | size " << Record.SizeX << "x" << Record.SizeY
		        << " pf " << int(Record.PixelFormat) << " streaming " << Record.StreamingIndex << " group " << int(Record.LODGroup) << " total " << Amounts(Record.EstimatedTotal)
		        << " exclusive " << Amounts(Record.Exclusive) << " compiled " << Record.bCompiled << " mips " << Record.NumMips << " neverStream " << Record.bNeverStream
		        << " virtual " << Record.bVirtual << " payload " << Record.PayloadBytes << " lodBias " << Record.LODBias << " | twoSided " << Record.bTwoSided << " blend "
		        << Record.BlendMode << "}";
	}
} // namespace StandInAssetsJson

namespace
{
	using namespace StandInAssetsJson;

	// The file name that ParseAssetsJson puts in front of each error, as in "Assets.json:1:1:
	// malformed JSON: ...", so every expected error below starts with it or with a later part of
	// the line.
	const std::string Label = "Assets.json";

	// Builds the record the parser is expected to give for a path and class, with every other
	// field at its default; for example ("/Game/M/PM", "PM", C) gives ObjectPath "/Game/M/PM.PM"
	// and LoadsAsClassPath C.
	FAssetRecordDesc MakeRecord(std::string PackageName, std::string AssetName, std::string ClassPath, std::string LoadsAsClassPath = "")
	{
		FAssetRecordDesc Record;
		Record.ObjectPath = PackageName + "." + AssetName;
		Record.PackageName = std::move(PackageName);
		Record.AssetName = std::move(AssetName);
		// LoadsAsClassPath is set before ClassPath is moved from, because the empty case copies
		// ClassPath; swapping the two lines would copy a moved-from string.
		Record.LoadsAsClassPath = LoadsAsClassPath.empty() ? ClassPath : std::move(LoadsAsClassPath);
		Record.ClassPath = std::move(ClassPath);
		return Record;
	}

	// Wraps each record body in braces inside the assets array, so {"a", "b"} gives {"assets":
	// [{a}, {b}]}, and an empty list gives {"assets": []}.
	std::string Document(const std::vector<std::string>& RecordBodies)
	{
		std::string Text = "{\"assets\": [";
		for (size_t Index = 0; Index < RecordBodies.size(); ++Index)
		{
			Text += (Index == 0 ? "{" : ", {") + RecordBodies[Index] + "}";
		}
		return Text + "]}";
	}

	// The fields are joined after a trailing ", ", so Fields must not be empty, or the document
	// would end its object with a comma and fail as malformed JSON.
	std::string TextureWith(const std::string& Fields)
	{
		return Document({R"("objectPath": "/Game/T/T_A.T_A", "class": "Texture2D", )" + Fields});
	}

	// One document covers both spellings of names and numbers, short and full class paths,
	// loadsAs, explicit false values and absent fields, so one whole-vector comparison checks them
	// all.
	TEST(ParseAssetsJson, EveryFieldInEveryAcceptedFormIsLoaded)
	{
		// Given a file that uses names and numbers, short and full class paths, loadsAs and defaults
		const std::string Text = R"({
			"assets": [
				{ "objectPath": "/Game/Textures/T_Rock_D.T_Rock_D", "class": "Texture2D", "sizeX": 2048, "sizeY": 1024,
					"pixelFormat": "PF_DXT5", "streamingIndex": 12, "lodGroup": "TEXTUREGROUP_UI",
					"resourceSize": { "estimatedTotal": { "dedicatedVideo": 2796224, "dedicatedSystem": 10, "unknown": 3 },
						"exclusive": { "dedicatedVideo": 699056 } } },
				{ "objectPath": "/Game/Maps/LM_0.LM_0", "class": "/Script/Engine.LightMapTexture2D", "pixelFormat": 72,
					"lodGroup": 65, "streamingIndex": -2147483648, "sizeX": 2.048e3, "sizeY": -0, "loaded": true,
					"resourceSize": { "exclusive": { "unknown": 7 } } },
				{ "objectPath": "/Game/Maps/SM_0.SM_0", "class": "ShadowMapTexture2D", "lodGroup": "TEXTUREGROUP_Project32", "pixelFormat": "PF_B5G5R5A1_UNORM", "compiled": true },
				{ "objectPath": "/Game/Env/TC_Sky.TC_Sky", "class": "TextureCube", "loadFails": true, "filtered": true },
				{ "objectPath": "/Game/M/M_Glass.M_Glass", "class": "Material", "twoSided": true, "blendMode": "BLEND_TranslucentGreyTransmittance" },
				{ "objectPath": "/Engine/Preview/PM.PM", "class": "/Script/UnrealEd.PreviewMaterial", "blendMode": 7, "twoSided": false },
				{ "objectPath": "/Game/M/MI_Rock.MI_Rock", "class": "MaterialInstanceConstant", "filtered": true },
				{ "objectPath": "/Game/Meshes/SM_Rock.SM_Rock", "class": "/Script/Engine.StaticMesh", "loadFails": false, "loaded": false, "filtered": false },
				{ "loadsAs": "Material", "blendMode": "BLEND_ColoredTransmittanceOnly", "objectPath": "/Game/Stale/T_Old.T_Old", "class": "Texture2D" },
				{ "objectPath": "/Game/Stale/SM_Old.SM_Old", "class": "StaticMesh", "loadsAs": "/Script/Engine.Texture2D", "sizeX": 64 },
				{ "objectPath": "/Game/VT/T_Cliff.T_Cliff", "class": "Texture2D", "sizeX": 8192, "sizeY": 8192, "virtual": true, "payloadBytes": 90177536,
					"lodBias": 1, "numMips": 14, "neverStream": false },
				{ "objectPath": "/Game/UI/T_Icon.T_Icon", "class": "Texture2D", "sizeX": 8, "sizeY": 8, "neverStream": true, "numMips": 1, "lodBias": 0 }
			]
		})";

		// When it is parsed
		FProjectDesc Project;
		std::string Error;
		const bool bParsed = ParseAssetsJson(Text, Label, Project, Error);

		// Then every record comes back in order with each field set or defaulted
		ASSERT_TRUE(bParsed) << Error;
		// The expected records are added in the document's order, because Project.Assets is
		// compared as an ordered vector.
		std::vector<FAssetRecordDesc> Expected;

		FAssetRecordDesc& Rock = Expected.emplace_back(MakeRecord("/Game/Textures/T_Rock_D", "T_Rock_D", "/Script/Engine.Texture2D"));
		Rock.SizeX = 2048;
		Rock.SizeY = 1024;
		// The test expects the name PF_DXT5 to load as the number 7 and TEXTUREGROUP_UI as 16.
		Rock.PixelFormat = 7;
		Rock.StreamingIndex = 12;
		Rock.LODGroup = 16;
		Rock.EstimatedTotal = {2796224, 10, 3};
		// Only dedicatedVideo is given under exclusive, so the two other amounts stay 0.
		Rock.Exclusive = {699056, 0, 0};

		FAssetRecordDesc& LightMap = Expected.emplace_back(MakeRecord("/Game/Maps/LM_0", "LM_0", "/Script/Engine.LightMapTexture2D"));
		LightMap.PixelFormat = 72;
		LightMap.LODGroup = 65;
		// The lowest int32 is accepted as a streaming index.
		LightMap.StreamingIndex = -2147483648;
		// 2.048e3 is whole and loads as 2048, while "sizeY": -0 reads as 0 and so equals the
		// default, which is why SizeY is not set here.
		LightMap.SizeX = 2048;
		LightMap.bLoaded = true;
		LightMap.Exclusive = {0, 0, 7};

		// The class is given in short form and is expected with the /Script/Engine prefix.
		FAssetRecordDesc& ShadowMap = Expected.emplace_back(MakeRecord("/Game/Maps/SM_0", "SM_0", "/Script/Engine.ShadowMapTexture2D"));
		// The names TEXTUREGROUP_Project32 and PF_B5G5R5A1_UNORM must give 65 and 72, the numbers
		// the light map record above writes directly.
		ShadowMap.LODGroup = 65;
		ShadowMap.PixelFormat = 72;
		ShadowMap.bCompiled = true;

		FAssetRecordDesc& Sky = Expected.emplace_back(MakeRecord("/Game/Env/TC_Sky", "TC_Sky", "/Script/Engine.TextureCube"));
		Sky.bLoadFails = true;
		Sky.bFiltered = true;

		FAssetRecordDesc& Glass = Expected.emplace_back(MakeRecord("/Game/M/M_Glass", "M_Glass", "/Script/Engine.Material"));
		Glass.bTwoSided = true;
		Glass.BlendMode = 2;

		// "twoSided": false equals the default, so only the blend mode given as the number 7
		// differs.
		Expected.emplace_back(MakeRecord("/Engine/Preview/PM", "PM", "/Script/UnrealEd.PreviewMaterial")).BlendMode = 7;
		Expected.emplace_back(MakeRecord("/Game/M/MI_Rock", "MI_Rock", "/Script/Engine.MaterialInstanceConstant")).bFiltered = true;
		// Explicit false values for loadFails, loaded and filtered give the same record as leaving
		// them out.
		Expected.emplace_back(MakeRecord("/Game/Meshes/SM_Rock", "SM_Rock", "/Script/Engine.StaticMesh"));
		// loadsAs Material makes blendMode allowed on a record whose class is Texture2D, and the
		// test expects the name BLEND_ColoredTransmittanceOnly to give 4.
		Expected.emplace_back(MakeRecord("/Game/Stale/T_Old", "T_Old", "/Script/Engine.Texture2D", "/Script/Engine.Material")).BlendMode = 4;
		// The reverse case: a StaticMesh class with loadsAs Texture2D accepts sizeX.
		Expected.emplace_back(MakeRecord("/Game/Stale/SM_Old", "SM_Old", "/Script/Engine.StaticMesh", "/Script/Engine.Texture2D")).SizeX = 64;

		// payloadBytes is accepted here only because "virtual" is true, and the record has no
		// streamingIndex.
		FAssetRecordDesc& Cliff = Expected.emplace_back(MakeRecord("/Game/VT/T_Cliff", "T_Cliff", "/Script/Engine.Texture2D"));
		Cliff.SizeX = 8192;
		Cliff.SizeY = 8192;
		Cliff.bVirtual = true;
		Cliff.PayloadBytes = 90177536;
		Cliff.LODBias = 1;
		Cliff.NumMips = 14;

		// The record gives numMips 1 with lodBias 0, which keeps its only mip.
		FAssetRecordDesc& Icon = Expected.emplace_back(MakeRecord("/Game/UI/T_Icon", "T_Icon", "/Script/Engine.Texture2D"));
		Icon.SizeX = 8;
		Icon.SizeY = 8;
		Icon.bNeverStream = true;
		Icon.NumMips = 1;

		// On failure gtest prints both vectors with the PrintTo above, showing every field of
		// every record.
		EXPECT_EQ(Project.Assets, Expected);
	}

	TEST(ParseAssetsJson, DocumentsWithoutRecordsGiveAnEmptyProject)
	{
		// A minimal document, one with spaces, tabs, CR and LF around every token, and one that
		// begins with a byte order mark must all parse.
		const std::string Cases[] = {
		    R"({"assets": []})", " \r\n\t{ \"assets\" : [ ] }\n",
		    "\xEF\xBB\xBF{\"assets\": []}", // byte order mark
		};
		for (const std::string& Text : Cases)
		{
			SCOPED_TRACE(Text);
			// Given a project that already holds a record
			FProjectDesc Project;
			// The project holds a record beforehand, so an empty result shows that parsing
			// replaces the assets rather than appending to them.
			Project.Assets.emplace_back();
			std::string Error;

			// When a document without records is parsed
			const bool bParsed = ParseAssetsJson(Text, Label, Project, Error);

			// Then the project is replaced by an empty one
			EXPECT_TRUE(bParsed) << Error;
			EXPECT_TRUE(Project.Assets.empty());
		}
	}

	// One faulty document: Fault names the case in the trace, and ExpectedError is matched as a
	// substring of the error, so it can be just the part of the message that matters.
	struct FBadInput
	{
		const char* Fault;
		std::string Text;
		std::string ExpectedError;
	};

	std::vector<FBadInput> MakeBadInputs()
	{
		// The list that follows an unknown class in the error: classes under /Script/Engine appear
		// by short name, the one outside it by full path.
		const std::string Known =
		    "known: Texture2D, LightMapTexture2D, ShadowMapTexture2D, TextureCube, Material, MaterialInstanceConstant, StaticMesh, /Script/UnrealEd.PreviewMaterial";
		// A ends with ", " so a class member can be added after it; B is a whole record that is
		// valid by itself.
		const std::string A = R"("objectPath": "/Game/T/T_A.T_A", )";
		const std::string B = R"("objectPath": "/Game/T/T_B.T_B", "class": "Texture2D")";
		std::vector<FBadInput> Inputs = {
		    // Malformed JSON, with line and column
		    {"empty file", "", "Assets.json:1:1: malformed JSON: expected a value, found the end of the file"},
		    {"missing value", "{\"assets\": [}", "Assets.json:1:13: malformed JSON: expected a value or ']', found '}'"},
		    {"missing comma", "{\"assets\": []\n  \"x\": 1}", "Assets.json:2:3: malformed JSON: expected ',' or '}' after an object member, found a string"},
		    {"trailing comma", "{\"assets\": [],}", "Assets.json:1:15: malformed JSON: expected a string key after ','"},
		    {"missing colon", "{\"assets\" []}", "Assets.json:1:11: malformed JSON: expected ':' after an object key"},
		    {"array without comma", "{\"assets\": [1 2]}", "Assets.json:1:15: malformed JSON: expected ',' or ']' after an array element"},
		    {"non-string key", "{1: 2}", "Assets.json:1:2: malformed JSON: expected a string key or '}', found a number"},
		    {"trailing garbage", "{\"assets\": []} x", "Assets.json:1:16: malformed JSON: expected the end of the file after the top-level value, found 'x'"},
		    {"second top value", "{\"assets\": []}{}", "Assets.json:1:15: malformed JSON: expected the end of the file after the top-level value, found '{'"},
		    {"NUL byte", std::string("{\"assets\": [\0]}", 15), "Assets.json:1:13: malformed JSON: expected a value or ']', found byte 0x00"},
		    {"duplicate top-level key", "{\"assets\": [], \"assets\": []}", "Assets.json:1:16: malformed JSON: duplicate key \"assets\" in an object"},
		    {"duplicate key spelled with an escape", TextureWith(R"("sizeX": 1, "size\u0058": 2)"), "malformed JSON: duplicate key \"sizeX\" in an object"},
		    {"duplicate of an escaped key after deep nesting", "{\"a\\u0062\": 1, \"x\": [[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]], \"ab\": 2}",
		     "Assets.json:1:63: malformed JSON: duplicate key \"ab\" in an object"},
		    {"column counts characters", "{\"\xC3\xA9\xE2\x82\xAC\": 1 2}", "Assets.json:1:10: malformed JSON: expected ',' or '}'"},
		    {"truncated UTF-8", "{\"assets\": [\"\xC3\x28\"]}", "Assets.json:1:14: malformed JSON: invalid UTF-8 in a string"},
		    {"invalid byte outside strings", "{\"assets\": [\xFF]}", "Assets.json:1:13: malformed JSON: expected a value or ']', found byte 0xFF"},
		    {"raw control character", "{\"assets\": [\"a\tb\"]}", "Assets.json:1:15: malformed JSON: control character U+0009 in a string"},
		    {"lone high surrogate", R"({"assets": ["\uD83Dx"]})", "Assets.json:1:14: malformed JSON: lone surrogate \\uD83D in a string"},
		    {"high surrogate before a non-surrogate escape", R"({"assets": ["\uD83D\u0041"]})", "malformed JSON: lone surrogate \\uD83D in a string"},
		    {"lone low surrogate", R"({"assets": ["\uDE00"]})", "malformed JSON: lone surrogate \\uDE00 in a string"},
		    {"unknown escape", R"({"assets": ["\x41"]})", "Assets.json:1:14: malformed JSON: invalid escape in a string"},
		    {"short \\u escape", R"({"assets": ["\u12G4"]})", "malformed JSON: invalid \\u escape in a string; expected four hex digits"},
		    {"unterminated string", "{\"assets\": [\"abc", "Assets.json:1:13: malformed JSON: unterminated string"},
		    {"leading zero", "{\"assets\": [01]}", "Assets.json:1:13: malformed JSON: invalid number; leading zeros are not allowed"},
		    {"bare minus", "{\"assets\": [-]}", "malformed JSON: invalid number; expected a digit after '-'"},
		    {"no digit after point", "{\"assets\": [1.]}", "malformed JSON: invalid number; expected a digit after '.'"},
		    {"empty exponent", "{\"assets\": [1e+]}", "malformed JSON: invalid number; expected a digit in the exponent"},
		    {"plus sign", "{\"assets\": [+1]}", "malformed JSON: expected a value or ']', found '+'"},
		    {"misspelt literal", "{\"assets\": [tru]}", "Assets.json:1:13: malformed JSON: invalid literal; expected true, false or null"},
		    {"hostile nesting", "{\"assets\": " + std::string(100000, '['), "Assets.json:1:75: malformed JSON: nesting deeper than 64 levels"},

		    // The document's shape
		    {"top-level array", "[]", "Assets.json: expected an object at the top level, found an array"},
		    {"no assets", "{}", "Assets.json: field \"assets\": required"},
		    {"assets not an array", "{\"assets\": {}}", "Assets.json: field \"assets\": expected an array of asset records, found an object"},
		    {"unknown top-level key", "{\"assets\": [], \"version\": 1}", "Assets.json: field \"version\": unknown top-level field"},
		    {"record not an object", "{\"assets\": [{" + B + "}, 5]}", "Assets.json: asset 1: expected an object, found 5"},

		    // Object paths
		    {"objectPath missing", Document({B, R"("objectPath": "/Game/T/T_C.T_C", "class": "Material")", R"("class": "Texture2D")"}),
		     "Assets.json: asset 2: field \"objectPath\": required"},
		    {"objectPath not a string", Document({R"("objectPath": 5, "class": "Texture2D")"}), "Assets.json: asset 0: field \"objectPath\": expected a string, found 5"},
		    {"duplicate objectPath", Document({A + R"("class": "Texture2D")", B, A + R"("class": "Material")"}),
		     "Assets.json: asset 2 (/Game/T/T_A.T_A): duplicate objectPath (first at asset 0)"},
		    {"duplicate objectPath spelled with an escape", Document({B, R"("objectPath": "/Game/T/T_\u0042.T_B", "class": "Material")"}),
		     "Assets.json: asset 1 (/Game/T/T_B.T_B): duplicate objectPath (first at asset 0)"},

		    // Classes
		    {"class missing", Document({R"("objectPath": "/Game/X.Y")"}), "Assets.json: asset 0 (/Game/X.Y): field \"class\": required"},
		    {"class not a string", Document({A + R"("class": ["Texture2D"])"}), "asset 0 (/Game/T/T_A.T_A): field \"class\": expected a string, found an array"},
		    {"unknown class", Document({A + R"("class": "Foo")"}), "Assets.json: asset 0 (/Game/T/T_A.T_A): field \"class\": unknown class \"Foo\"; " + Known},
		    {"short name outside /Script/Engine", Document({A + R"("class": "PreviewMaterial")"}), "field \"class\": unknown class \"PreviewMaterial\""},
		    {"abstract class", Document({A + R"("class": "/Script/Engine.Texture")"}), "field \"class\": unknown class \"/Script/Engine.Texture\""},
		    {"class names differ in case", Document({A + R"("class": "texture2d")"}), "field \"class\": unknown class \"texture2d\""},
		    {"control character shown escaped", Document({A + R"("class": "Foo\nBar")"}), "field \"class\": unknown class \"Foo\\u000ABar\""},
		    {"unknown loadsAs", Document({A + R"("class": "Texture2D", "loadsAs": "Texture2DArray")"}), "field \"loadsAs\": unknown class \"Texture2DArray\"; " + Known},

		    // Fields
		    {"unknown field", TextureWith(R"("sizeZ": 4)"), "Assets.json: asset 0 (/Game/T/T_A.T_A): field \"sizeZ\": unknown field"},
		    {"loadFails not a boolean", TextureWith(R"("loadFails": "yes")"), "field \"loadFails\": expected true or false, found \"yes\""},
		    {"loaded not a boolean", TextureWith(R"("loaded": 1)"), "field \"loaded\": expected true or false, found 1"},
		    {"filtered not a boolean", TextureWith(R"("filtered": "true")"), "field \"filtered\": expected true or false, found \"true\""},
		    {"compiled not a boolean", TextureWith(R"("compiled": null)"), "field \"compiled\": expected true or false, found null"},
		    {"compiled on a material", Document({A + R"("class": "Material", "compiled": true)"}),
		     "field \"compiled\": applies only to classes derived from Texture2D, not to /Script/Engine.Material"},
		    {"loaded package that fails to load", TextureWith(R"("loadFails": true, "loaded": true)"), "asset 0 (/Game/T/T_A.T_A): \"loadFails\" and \"loaded\" are both true"},
		    {"texture field on a mesh", Document({A + R"("class": "StaticMesh", "sizeX": 4)"}),
		     "field \"sizeX\": applies only to classes derived from Texture2D, not to /Script/Engine.StaticMesh"},
		    {"texture field on a cube texture", Document({A + R"("class": "TextureCube", "resourceSize": {})"}),
		     "field \"resourceSize\": applies only to classes derived from Texture2D, not to /Script/Engine.TextureCube"},
		    {"material field on a material instance", Document({A + R"("class": "MaterialInstanceConstant", "twoSided": true)"}),
		     "field \"twoSided\": applies only to classes derived from Material, not to /Script/Engine.MaterialInstanceConstant"},
		    {"loadsAs decides which fields apply", Document({A + R"("class": "Texture2D", "loadsAs": "StaticMesh", "pixelFormat": 5)"}),
		     "field \"pixelFormat\": applies only to classes derived from Texture2D, not to /Script/Engine.StaticMesh (from \"loadsAs\")"},
		    {"material field on a texture", TextureWith(R"("blendMode": 0)"),
		     "field \"blendMode\": applies only to classes derived from Material, not to /Script/Engine.Texture2D"},
		    {"fractional size", TextureWith(R"("sizeX": 1.5)"), "asset 0 (/Game/T/T_A.T_A): field \"sizeX\": expected a whole number from 0 to 2147483647, found 1.5"},
		    {"size as a string", TextureWith(R"("sizeY": "12")"), "field \"sizeY\": expected a whole number from 0 to 2147483647, found \"12\""},
		    {"streaming index out of range", TextureWith(R"("streamingIndex": -2147483649)"),
		     "field \"streamingIndex\": expected a whole number from -2147483648 to 2147483647, found -2147483649"},
		    {"pixel format out of range", TextureWith(R"("pixelFormat": 256)"),
		     "field \"pixelFormat\": expected a whole number from 0 to 255 or a pixel format name such as \"PF_DXT1\", found 256"},
		    {"unknown pixel format", TextureWith(R"("pixelFormat": "PF_Nope")"), "field \"pixelFormat\": unknown pixel format \"PF_Nope\""},
		    {"pixel format as null", TextureWith(R"("pixelFormat": null)"),
		     "field \"pixelFormat\": expected a whole number from 0 to 255 or a pixel format name such as \"PF_DXT1\", found null"},
		    {"lod group out of range", TextureWith(R"("lodGroup": -1)"),
		     "field \"lodGroup\": expected a whole number from 0 to 255 or a texture group name such as \"TEXTUREGROUP_UI\", found -1"},
		    {"unknown texture group", TextureWith(R"("lodGroup": "TEXTUREGROUP_MAX")"), "field \"lodGroup\": unknown texture group \"TEXTUREGROUP_MAX\""},
		    {"blend mode out of range", Document({A + R"("class": "Material", "blendMode": 8)"}),
		     "field \"blendMode\": expected a whole number from 0 to 7 or a blend mode name such as \"BLEND_Translucent\", found 8"},
		    {"unknown blend mode", Document({A + R"("class": "Material", "blendMode": "BLEND_MAX")"}), "field \"blendMode\": unknown blend mode \"BLEND_MAX\""},
		    {"twoSided not a boolean", Document({A + R"("class": "Material", "twoSided": "true")"}), "field \"twoSided\": expected true or false, found \"true\""},
		    {"resourceSize not an object", TextureWith(R"("resourceSize": [])"), "field \"resourceSize\": expected an object, found an array"},
		    {"unknown resource size mode", TextureWith(R"("resourceSize": {"peak": {}})"), "field \"resourceSize.peak\": unknown field"},
		    {"resource size mode not an object", TextureWith(R"("resourceSize": {"estimatedTotal": 5})"), "field \"resourceSize.estimatedTotal\": expected an object, found 5"},
		    {"unknown resource amount", TextureWith(R"("resourceSize": {"exclusive": {"dedicatedVideo": 1, "shared": 2}})"),
		     "field \"resourceSize.exclusive.shared\": unknown field"},
		    {"negative byte count", TextureWith(R"("resourceSize": {"exclusive": {"dedicatedSystem": -1}})"),
		     "field \"resourceSize.exclusive.dedicatedSystem\": expected a whole number from 0 to 9223372036854775807, found -1"},

		    // A texture's build
		    {"virtual not a boolean", TextureWith(R"("virtual": 1)"), "field \"virtual\": expected true or false, found 1"},
		    {"neverStream not a boolean", TextureWith(R"("neverStream": "no")"), "field \"neverStream\": expected true or false, found \"no\""},
		    {"no mips", TextureWith(R"("numMips": 0)"), "field \"numMips\": expected a whole number from 1 to 32, found 0"},
		    {"negative LOD bias", TextureWith(R"("lodBias": -1)"), "field \"lodBias\": expected a whole number from 0 to 31, found -1"},
		    {"negative payload", TextureWith(R"("virtual": true, "payloadBytes": -1)"), "field \"payloadBytes\": expected a whole number from 0 to 9223372036854775807, found -1"},
		    {"payload of a texture that is not virtual", TextureWith(R"("payloadBytes": 4096)"),
		     "asset 0 (/Game/T/T_A.T_A): field \"payloadBytes\": applies only to a virtual texture (\"virtual\": true)"},
		    {"virtual texture with a streaming slot", TextureWith(R"("virtual": true, "streamingIndex": 3)"),
		     "field \"streamingIndex\": a virtual texture is never linked to streaming; leave the field out"},
		    {"LOD bias that drops the whole given chain", TextureWith(R"("sizeX": 1024, "sizeY": 1024, "numMips": 3, "lodBias": 3)"),
		     "field \"lodBias\": drops every one of the texture's 3 mips; expected at most 2"},
		    {"LOD bias that drops the whole full chain", TextureWith(R"("sizeX": 4, "sizeY": 2, "lodBias": 3)"),
		     "field \"lodBias\": drops every one of the texture's 3 mips; expected at most 2"},
		    {"build field on a material", Document({A + R"("class": "Material", "virtual": true)"}),
		     "field \"virtual\": applies only to classes derived from Texture2D, not to /Script/Engine.Material"},
		};

		// Overlong forms, surrogates, code points past U+10FFFF, stray and missing continuation bytes
		for (const char* Sequence : {"\xC0\xAF", "\xE0\x80\xAF", "\xF0\x80\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\x80", "\xE2\x82"})
		{
			// Column 14 is the first byte inside the string, after the opening quote at 13, so an
			// invalid sequence is reported where its bytes begin, while an unterminated string is
			// reported at its opening quote.
			Inputs.push_back({"invalid UTF-8 sequence", "{\"assets\": [\"" + std::string(Sequence) + "\"]}", "Assets.json:1:14: malformed JSON: invalid UTF-8 in a string"});
		}
		// Paths without a leading '/', without a '.', with a second '.' after the last folder,
		// with an empty part on either side of the '.', or that are empty must all be refused.
		for (const char* Path : {"Game/T/T_A.T_A", "/Game/T/T_A", "/Game/T/T_A.T_A.T_A", "/Game/T/.T_A", "/Game/T/T_A.", "/Game/T.T/", ""})
		{
			// The error has "asset 0:" with no path in parentheses, because the path failed to
			// parse; once a path is valid, later errors in the record quote it, as in "asset 0
			// (/Game/X.Y):".
			Inputs.push_back({"malformed objectPath", Document({R"("objectPath": ")" + std::string(Path) + R"(", "class": "Texture2D")"}),
			                  "Assets.json: asset 0: field \"objectPath\": malformed object path \"" + std::string(Path) + "\"; expected /Package/Path.AssetName"});
		}
		return Inputs;
	}

	// Each input is parsed against a project that already holds a record, so a failure that
	// changed the project partway would show up.
	TEST(ParseAssetsJson, EachFaultGivesOneLineNamingItAndLeavesTheProjectUntouched)
	{
		for (const FBadInput& Input : MakeBadInputs())
		{
			SCOPED_TRACE(Input.Fault);
			// Given a project that already holds a record
			FProjectDesc Project;
			Project.Assets.emplace_back().ObjectPath = "/Game/Before.Before";
			const FProjectDesc Before = Project;
			std::string Error;

			// When a faulty document is parsed
			const bool bParsed = ParseAssetsJson(Input.Text, Label, Project, Error);

			// Then it fails with a single line that names the fault, and the project is as it was
			EXPECT_FALSE(bParsed);
			// A substring match, so the expected text may leave out the location or the list of
			// known classes.
			EXPECT_NE(Error.find(Input.ExpectedError), std::string::npos) << "error: " << Error << "\nexpected: " << Input.ExpectedError;
			// The error must be a single line with no CR or LF.
			EXPECT_EQ(Error.find_first_of("\r\n"), std::string::npos) << Error;
			EXPECT_EQ(Project, Before);
		}
	}

	TEST(ParseAssetsJson, ObjectPathsAreKeptVerbatimWhateverTheirCharacters)
	{
		struct FCase
		{
			const char* Form;
			std::string JsonPath;
			std::string PackageName;
			std::string AssetName;
		};
		const FCase Cases[] = {
		    {"raw non-ASCII", "/Game/Caf\xC3\xA9/T_Cr\xC3\xA8me.T_Cr\xC3\xA8me", "/Game/Caf\xC3\xA9/T_Cr\xC3\xA8me", "T_Cr\xC3\xA8me"},
		    {"raw non-BMP", "/Game/\xF0\x9F\x98\x80/T_\xF0\x9F\x98\x80.T_\xF0\x9F\x98\x80", "/Game/\xF0\x9F\x98\x80/T_\xF0\x9F\x98\x80", "T_\xF0\x9F\x98\x80"},
		    {"escaped non-BMP", R"(/Game/\uD83D\uDE00/T_\ud83d\ude00.T_\uD83D\uDE00)", "/Game/\xF0\x9F\x98\x80/T_\xF0\x9F\x98\x80", "T_\xF0\x9F\x98\x80"},
		    {"escaped BMP", R"(/Game/Caf\u00E9/T_\u20AC.T_\u20ac)", "/Game/Caf\xC3\xA9/T_\xE2\x82\xAC", "T_\xE2\x82\xAC"},
		    {"spaces and percent signs", "/Game/My Textures/T_100%.T_100%25", "/Game/My Textures/T_100%", "T_100%25"},
		    {"escaped slashes", R"(\/Game\/T\/T_A.T_A)", "/Game/T/T_A", "T_A"},
		    {"dot in a folder name", "/Game/v1.2/T_A.T_A", "/Game/v1.2/T_A", "T_A"},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Form);
			// Given a record whose path is written in this form
			const std::string Text = Document({"\"objectPath\": \"" + Case.JsonPath + "\", \"class\": \"StaticMesh\""});
			FProjectDesc Project;
			std::string Error;

			// When it is parsed
			const bool bParsed = ParseAssetsJson(Text, Label, Project, Error);

			// Then the decoded path is kept byte for byte and split at its last '.'
			ASSERT_TRUE(bParsed) << Error;
			ASSERT_EQ(Project.Assets.size(), 1u);
			// ObjectPath is expected to equal the decoded package and asset names joined by one
			// '.'.
			EXPECT_EQ(Project.Assets[0].ObjectPath, Case.PackageName + "." + Case.AssetName);
			EXPECT_EQ(Project.Assets[0].PackageName, Case.PackageName);
			EXPECT_EQ(Project.Assets[0].AssetName, Case.AssetName);
		}
	}

	TEST(ParseAssetsJson, NumbersAreAcceptedExactlyWhenWholeAndInRange)
	{
		struct FCase
		{
			const char* Field;
			const char* Number;
			bool bAccepted;
			int64_t Expected;
		};
		// A number is accepted when its value is exactly whole and in range, however it is
		// written. For example, "150e-1" is 15 and loads, "15e-1" is 1.5 and is refused, and
		// "7.000" loads as 7 while "2.50" is refused. "92233720368547758070e-1" equals the int64
		// maximum and loads, and one more than that maximum is refused. A zero with a huge
		// exponent stays 0 and loads, while 1 with a huge exponent either way is refused. "-0" is
		// accepted even for a byte count that refuses -1.
		const FCase Cases[] = {
		    {"dedicatedVideo", "9223372036854775807", true, 9223372036854775807},
		    {"dedicatedVideo", "9223372036854775808", false, 0},
		    {"dedicatedVideo", "18446744073709551616", false, 0},
		    {"dedicatedVideo", "9.223372036854775807e18", true, 9223372036854775807},
		    {"dedicatedVideo", "92233720368547758070e-1", true, 9223372036854775807},
		    {"dedicatedVideo", "1E18", true, 1000000000000000000},
		    {"dedicatedVideo", "150e-1", true, 15},
		    {"dedicatedVideo", "15e-1", false, 0},
		    {"dedicatedVideo", "2.50", false, 0},
		    {"dedicatedVideo", "7.000", true, 7},
		    {"dedicatedVideo", "-0", true, 0},
		    {"dedicatedVideo", "-0.0e-5", true, 0},
		    {"dedicatedVideo", "0e99999999999999999999", true, 0},
		    {"dedicatedVideo", "1e99999999999999999999", false, 0},
		    {"dedicatedVideo", "1e-99999999999999999999", false, 0},
		    {"dedicatedVideo", "-1", false, 0},
		    {"sizeX", "2147483647", true, 2147483647},
		    {"sizeX", "2147483648", false, 0},
		    {"streamingIndex", "-2147483648", true, -2147483648},
		    {"streamingIndex", "-2147483649", false, 0},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(std::string(Case.Field) + " = " + Case.Number);
			// Given a texture with the number in the field
			const bool bIsByteCount = std::string(Case.Field) == "dedicatedVideo";
			// The byte count sits inside resourceSize.estimatedTotal, while sizeX and
			// streamingIndex are top-level fields of the record.
			const std::string Member = bIsByteCount ? std::string(R"("resourceSize": {"estimatedTotal": {"dedicatedVideo": )") + Case.Number + "}}"
			                                        : "\"" + std::string(Case.Field) + "\": " + Case.Number;
			FProjectDesc Project;
			std::string Error;

			// When it is parsed
			const bool bParsed = ParseAssetsJson(TextureWith(Member), Label, Project, Error);

			// Then the value is exact, or the field is refused as out of range
			ASSERT_EQ(bParsed, Case.bAccepted) << Error;
			if (!Case.bAccepted)
			{
				// Only the shared start of the range message is checked, since the bounds differ
				// between fields.
				EXPECT_NE(Error.find("\": expected a whole number from "), std::string::npos) << Error;
				continue;
			}
			const FAssetRecordDesc& Record = Project.Assets.at(0);
			// The field named in the case is read back and widened to int64_t so that one
			// comparison serves all three fields.
			const int64_t Actual = bIsByteCount                         ? static_cast<int64_t>(Record.EstimatedTotal.DedicatedVideo)
			                       : std::string(Case.Field) == "sizeX" ? Record.SizeX
			                                                            : Record.StreamingIndex;
			EXPECT_EQ(Actual, Case.Expected);
		}
	}
} // namespace
