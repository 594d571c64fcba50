#!/usr/bin/env python3
"""Writes a synthetic project for the stand-in editor: OUTDIR/<Name>.uproject and OUTDIR/Assets.json.

    python3 Tools/GenerateSyntheticProject.py N OUTDIR [--seed S]

The N asset records mix textures, materials, material instances and static meshes in roughly the
proportions of a shipped game, with byte counts derived from each texture's size and format. The same
N and seed always give the same files. Records are written as they are made, so a million of them
need no more memory than a thousand.
"""

import argparse
import bisect
import json
import os
import random
import sys

PLUGIN_NAME = "KestraneQORIN"
RECORDS_PER_WRITE = 4096

# Pixel formats a cooked texture commonly ends up in, with bytes per pixel of the top mip.
BYTES_PER_PIXEL = {
	"PF_DXT1": 0.5,
	"PF_DXT5": 1.0,
	"PF_BC5": 1.0,
	"PF_BC7": 1.0,
	"PF_B8G8R8A8": 4.0,
	"PF_G8": 1.0,
}

# (texture name suffix, weight, formats with weights, texture groups)
TEXTURE_KINDS = [
	("D", 40, [("PF_DXT1", 5), ("PF_DXT5", 2), ("PF_BC7", 3)], ["TEXTUREGROUP_World", "TEXTUREGROUP_Character", "TEXTUREGROUP_Weapon", "TEXTUREGROUP_Vehicle"]),
	("N", 30, [("PF_BC5", 1)], ["TEXTUREGROUP_WorldNormalMap", "TEXTUREGROUP_CharacterNormalMap", "TEXTUREGROUP_WeaponNormalMap"]),
	("ORM", 18, [("PF_DXT1", 3), ("PF_BC7", 1)], ["TEXTUREGROUP_WorldSpecular", "TEXTUREGROUP_CharacterSpecular"]),
	("Mask", 7, [("PF_G8", 1)], ["TEXTUREGROUP_World", "TEXTUREGROUP_Effects"]),
	("FX", 5, [("PF_DXT5", 1), ("PF_B8G8R8A8", 1)], ["TEXTUREGROUP_Effects", "TEXTUREGROUP_Skybox"]),
]

# Powers of two from 64 to 8192, weighted towards the 512..2048 a project mostly holds.
SIZE_EXPONENTS = [(6, 4), (7, 8), (8, 14), (9, 22), (10, 26), (11, 16), (12, 7), (13, 3)]

BLEND_MODES = [
	("BLEND_Opaque", 56),
	("BLEND_Masked", 24),
	("BLEND_Translucent", 10),
	("BLEND_Additive", 5),
	("BLEND_AlphaComposite", 3),
	("BLEND_Modulate", 2),
]

# Mount points and how often a record lives under each.
ROOTS = [("/Game", 85), ("/Engine", 10), ("/SomePlugin", 5)]

FOLDERS = {
	"Texture": ["Environment/Rocks/Textures", "Environment/Foliage/Textures", "Characters/Hero/Textures", "Props/Crates/Textures", "Vehicles/Truck/Textures", "VFX/Textures"],
	"UI": ["UI/Icons", "UI/HUD", "UI/Menus"],
	"Lightmap": ["Maps/Lighting"],
	"Material": ["Environment/Materials", "Characters/Materials", "Props/Materials", "VFX/Materials"],
	"MaterialInstance": ["Environment/Materials/Instances", "Characters/Materials/Instances", "Props/Materials/Instances"],
	"StaticMesh": ["Environment/Rocks/Meshes", "Environment/Foliage/Meshes", "Props/Crates/Meshes", "Vehicles/Truck/Meshes"],
}

WORDS = ["Rock", "Cliff", "Moss", "Bark", "Leaf", "Grass", "Brick", "Metal", "Wood", "Crate", "Barrel", "Hero", "Armor", "Cloth", "Skin", "Truck", "Tire", "Glass", "Water", "Smoke", "Fire", "Spark", "Icon", "Button"]
# A few names as artists type them, so paths outside ASCII and with spaces turn up too.
UNUSUAL_WORDS = ["Caf\u00e9", "Stra\u00dfe", "\u5ca9\u77f3", "Old Wall", "Mix_50%"]


class FWeighted:
	"""Picks from (item, weight) pairs with one random draw."""

	def __init__(self, Pairs):
		self.Items = [Item for Item, _ in Pairs]
		self.Cumulative = []
		Total = 0
		for _, Weight in Pairs:
			Total += Weight
			self.Cumulative.append(Total)
		self.Total = Total

	def Pick(self, Rng):
		return self.Items[bisect.bisect_right(self.Cumulative, Rng.random() * self.Total)]


class FProjectGenerator:
	def __init__(self, Seed):
		self.Rng = random.Random(Seed)
		self.NextStreamingIndex = 0
		self.TextureKinds = FWeighted([(Kind, Kind[1]) for Kind in TEXTURE_KINDS])
		self.FormatsByKind = {Kind[0]: FWeighted(Kind[2]) for Kind in TEXTURE_KINDS}
		self.SizeExponents = FWeighted(SIZE_EXPONENTS)
		self.BlendModes = FWeighted(BLEND_MODES)
		self.Roots = FWeighted(ROOTS)

	def MakeObjectPath(self, Index, Prefix, Category, Suffix=""):
		Rng = self.Rng
		Word = UNUSUAL_WORDS[Rng.randrange(len(UNUSUAL_WORDS))] if Rng.random() < 0.002 else WORDS[Rng.randrange(len(WORDS))]
		Folder = FOLDERS[Category][Rng.randrange(len(FOLDERS[Category]))]
		# The index keeps every path unique without remembering the ones already made.
		AssetName = f"{Prefix}_{Word}_{Index:07d}" + (f"_{Suffix}" if Suffix else "")
		return f"{self.Roots.Pick(Rng)}/{Folder}/{AssetName}.{AssetName}"

	def MakeLoadState(self):
		Roll = self.Rng.random()
		if Roll < 0.005:
			return ', "loadFails": true'
		if Roll < 0.035:
			return ', "loaded": true'
		return ""

	def MakeTextureSize(self, MaxExponent=13):
		Rng = self.Rng
		Exponent = min(self.SizeExponents.Pick(Rng), MaxExponent)
		SizeX = 1 << Exponent
		Shape = Rng.random()
		if Shape < 0.1 and Exponent < 13:
			SizeY = SizeX * 2
		elif Shape < 0.2 and Exponent > 6:
			SizeY = SizeX // 2
		else:
			SizeY = SizeX
		return SizeX, SizeY

	def MakeTexture(self, Index):
		Rng = self.Rng
		Roll = Rng.random()
		if Roll < 0.03:
			ClassName, Category, Prefix, Suffix = "LightMapTexture2D", "Lightmap", "LM", ""
			Format = "PF_DXT5" if Rng.random() < 0.5 else "PF_DXT1"
			Group = "TEXTUREGROUP_Lightmap"
			SizeX, SizeY = self.MakeTextureSize(11)
			bStreaming = True
		elif Roll < 0.05:
			ClassName, Category, Prefix, Suffix = "ShadowMapTexture2D", "Lightmap", "SM", "Shadow"
			Format = "PF_G8"
			Group = "TEXTUREGROUP_Shadowmap"
			SizeX, SizeY = self.MakeTextureSize(11)
			bStreaming = True
		elif Roll < 0.13:
			# Interface textures stay resident: the UI group does not stream.
			ClassName, Category, Prefix, Suffix = "Texture2D", "UI", "T", "UI"
			Format = "PF_B8G8R8A8" if Rng.random() < 0.7 else "PF_DXT5"
			Group = "TEXTUREGROUP_UI"
			SizeX, SizeY = self.MakeTextureSize(10)
			bStreaming = False
		else:
			Kind = self.TextureKinds.Pick(Rng)
			ClassName, Category, Prefix, Suffix = "Texture2D", "Texture", "T", Kind[0]
			Format = self.FormatsByKind[Kind[0]].Pick(Rng)
			Group = Kind[3][Rng.randrange(len(Kind[3]))]
			SizeX, SizeY = self.MakeTextureSize()
			bStreaming = Rng.random() < 0.76

		if Rng.random() < 0.0005:
			# A stale registry entry: the package now holds a cube map, which has none of these fields.
			return f'"objectPath": {json.dumps(self.MakeObjectPath(Index, "T", Category, "Cube"), ensure_ascii=False)}, "class": "Texture2D", "loadsAs": "TextureCube"{self.MakeLoadState()}'

		StreamingIndex = -1
		if bStreaming:
			StreamingIndex = self.NextStreamingIndex
			self.NextStreamingIndex += 1
		TopMipBytes = int(SizeX * SizeY * BYTES_PER_PIXEL[Format])
		# The mip chain adds a third to the top mip; a texture whose resource is not created yet reports nothing.
		TotalBytes = 0 if Rng.random() < 0.01 else TopMipBytes * 4 // 3
		ObjectPath = json.dumps(self.MakeObjectPath(Index, Prefix, Category, Suffix), ensure_ascii=False)
		return (
			f'"objectPath": {ObjectPath}, "class": "{ClassName}", "sizeX": {SizeX}, "sizeY": {SizeY}, '
			f'"pixelFormat": "{Format}", "streamingIndex": {StreamingIndex}, "lodGroup": "{Group}", '
			f'"resourceSize": {{"estimatedTotal": {{"dedicatedVideo": {TotalBytes}}}, "exclusive": {{"dedicatedVideo": {TopMipBytes}}}}}'
			f"{self.MakeLoadState()}"
		)

	def MakeMaterial(self, Index):
		Rng = self.Rng
		BlendMode = self.BlendModes.Pick(Rng)
		TwoSided = "true" if Rng.random() < 0.15 else "false"
		if Rng.random() < 0.01:
			ObjectPath = json.dumps(f"/Engine/EditorMaterials/PreviewMaterial_{Index:07d}.PreviewMaterial_{Index:07d}")
			ClassName = "/Script/UnrealEd.PreviewMaterial"
		else:
			ObjectPath = json.dumps(self.MakeObjectPath(Index, "M", "Material"), ensure_ascii=False)
			ClassName = "Material"
		return f'"objectPath": {ObjectPath}, "class": "{ClassName}", "twoSided": {TwoSided}, "blendMode": "{BlendMode}"{self.MakeLoadState()}'

	def MakeSimple(self, Index, ClassName, Prefix, Category):
		ObjectPath = json.dumps(self.MakeObjectPath(Index, Prefix, Category), ensure_ascii=False)
		return f'"objectPath": {ObjectPath}, "class": "{ClassName}"{self.MakeLoadState()}'

	def MakeRecord(self, Index):
		Roll = self.Rng.random()
		if Roll < 0.60:
			Body = self.MakeTexture(Index)
		elif Roll < 0.85:
			Body = self.MakeMaterial(Index)
		elif Roll < 0.95:
			Body = self.MakeSimple(Index, "MaterialInstanceConstant", "MI", "MaterialInstance")
		else:
			Body = self.MakeSimple(Index, "StaticMesh", "SM", "StaticMesh")
		return "{" + Body + "}"


def WriteAssetsJson(Path, Count, Seed):
	Generator = FProjectGenerator(Seed)
	with open(Path, "w", encoding="utf-8", newline="\n") as File:
		File.write('{"assets": [\n')
		Chunk = []
		for Index in range(Count):
			Chunk.append(("\t" if Index == 0 else ",\n\t") + Generator.MakeRecord(Index))
			if len(Chunk) == RECORDS_PER_WRITE:
				File.write("".join(Chunk))
				Chunk.clear()
		File.write("".join(Chunk))
		File.write("\n]}\n" if Count > 0 else "]}\n")


def WriteUProject(Path):
	Descriptor = {
		"FileVersion": 3,
		"EngineAssociation": "5.7",
		"Category": "",
		"Description": "Synthetic project",
		"Plugins": [{"Name": PLUGIN_NAME, "Enabled": True}],
	}
	with open(Path, "w", encoding="utf-8", newline="\n") as File:
		json.dump(Descriptor, File, indent="\t")
		File.write("\n")


def Main(Arguments):
	Parser = argparse.ArgumentParser(description="Write a synthetic project with N asset records.")
	Parser.add_argument("Count", metavar="N", type=int, help="number of asset records")
	Parser.add_argument("OutDir", metavar="OUTDIR", help="project folder; its last component names the .uproject")
	Parser.add_argument("--seed", type=int, default=0, help="random seed (default 0)")
	Options = Parser.parse_args(Arguments)
	if Options.Count < 0:
		Parser.error("N must not be negative")

	OutDir = os.path.normpath(Options.OutDir)
	ProjectName = os.path.basename(os.path.abspath(OutDir)) or "SyntheticProject"
	os.makedirs(OutDir, exist_ok=True)
	WriteUProject(os.path.join(OutDir, ProjectName + ".uproject"))
	WriteAssetsJson(os.path.join(OutDir, "Assets.json"), Options.Count, Options.seed)
	return 0


if __name__ == "__main__":
	sys.exit(Main(sys.argv[1:]))
