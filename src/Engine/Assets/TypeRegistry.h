// The definition and component types that content may name.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {

class TypeRegistry {
public:
    struct ComponentType {
        std::function<std::unique_ptr<Component>()> create;
        std::function<void(Component&, Container&)> inject; // Empty when it takes no services.
    };
    using AssetType = std::function<std::unique_ptr<Asset>()>;

    // `type` is what the definition's `type:` says, such as "Configs/Core/SettingsConfig".
    template <class T>
    void AddAsset(std::string type)
    {
        _assets[std::move(type)] = [] { return std::make_unique<T>(); };
    }

    // Content names a component by its class. Its public `Inject` method, if any, receives its services.
    template <class... T>
    void AddComponents()
    {
        (AddComponent<T>(), ...);
    }

    template <class T>
    void AddComponent()
    {
        if constexpr (requires { &T::Inject; }) {
            AddComponent<T>(&T::Inject);
        } else {
            _components[TypeName(typeid(T))] = {Create<T>, nullptr};
        }
    }

    // For a component whose injected method has another name.
    template <class T, class Method>
    void AddComponent(Method injected)
    {
        _components[TypeName(typeid(T))] = {Create<T>, [injected](Component& component, Container& container) {
                                                container.Invoke(static_cast<T&>(component), injected);
                                            }};
    }

    const AssetType* FindAsset(std::string_view type) const { return Find(_assets, type); }
    const ComponentType* FindComponent(std::string_view name) const { return Find(_components, name); }

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    template <class T>
    static std::unique_ptr<Component> Create()
    {
        return std::make_unique<T>();
    }

    template <class T>
    static const T* Find(const Table<T>& table, std::string_view name)
    {
        const auto found = table.find(name);
        return found == table.end() ? nullptr : &found->second;
    }

    Table<AssetType> _assets;
    Table<ComponentType> _components;
};

} // namespace Engine
